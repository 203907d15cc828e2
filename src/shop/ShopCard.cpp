/*
 * Gives shop cards helpers that tolerate missing parts, and one routine that decides what a chair
 * card offers. showChairCard compares the player's level with the requirement of the next step,
 * picks face, texts and button state from that, and returns the offer to its caller.
 */
#include "shop/ShopCard.h"

#include <algorithm>

#include "daycycle/playerLVL.h"
#include "frontend/setLanguage.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/BuyButton.h"
#include "shop/LevelPictures.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradeShop.h"

namespace tw {

int playerLevelOr(int absent) { return playerLVL::GET ? playerLVL::GET->PlayerLVL_val : absent; }

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void setText(TextLabel* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

ChairOffer showChairCard(BuyButton& card, TextLabel* levelText, const std::array<SceneObject*, 4>& pictures,
                         int level, const std::array<float, 4>& requirements, int player, bool write) {
    // Leaves before any part is touched, and keeps the index into requirements within 0 to 3, as
    // level 4 has its own branch.
    if (level < 0 || level > 4) return ChairOffer::None;
    ChairOffer offer = ChairOffer::Top;
    if (level == 4) {
        if (write) card.showFace(BuyButton::Face::Waiting);
        if (write) setText(levelText, "LVL 4");
        if (write) setText(card.UnlockedBTNtext_TMP, currentWords().unlocked_txt);
    } else {
        // Indexed by the current level: at level 2 the step to level 3 needs requirements[2], and
        // levelText reads "LVL 3" whether or not the player has reached it.
        float req = requirements[static_cast<size_t>(level)];
        if (static_cast<float>(player) >= req) {
            offer = ChairOffer::NextStep;
            if (write) card.showFace(BuyButton::Face::Price);
            if (write) setText(levelText, "LVL " + std::to_string(level + 1));
        } else {
            offer = ChairOffer::WaitsForLevel;
            if (write) card.showFace(level == 0 ? BuyButton::Face::Padlock : BuyButton::Face::Waiting);
            if (write) setText(levelText, level == 0 ? "" : "LVL " + std::to_string(level + 1));
            if (write) setText(card.UnlockedBTNtext_TMP, "LVL " + plainNumber(req));
        }
    }
    // The card pulses while a step can be bought, and the shop's button says there is one.
    bool attention = offer == ChairOffer::NextStep;
    if (write) card.setInteractable(attention);
    // Only raised here, not lowered, so a card without an offer cannot cancel another card's.
    if (attention) UpgradeShop::UpgradeAvailable = true;
    card.pulse(attention, ShopPanel::GET && ShopPanel::GET->WhichShop == whichShop::Chairs);
    // Pictures run one level ahead, held at 4: level 0 shows picture 1, levels 3 and 4 both show
    // picture 4.
    if (write) showLevelPicture(pictures, std::clamp(level + 1, 1, 4));
    return offer;
}

}  // namespace tw
