#pragma once
// One hairstyle of the list: what the haircut costs, whether the shop has unlocked it, and its
// card on the hairstyles page of the shop, where it is bought once the player's level allows.
#include <string>

#include "platform/Component.h"
#include "shop/HairStylePrice.h"

namespace tw {

class ChangeAnimState;
class SceneObject;
class TextLabel;
class UIImage;
class UIParticleBurst;
class haircut_spriteChanger;

class HairStyle : public Component {
public:
    int hairstyle_id = 0;
    std::string displayName;
    int UnlockReq = 1;       // player level needed to buy it
    int UnlockPrice = 0;
    int HairCutCost = 68;    // base price a customer pays for this haircut
    TextLabel* tile_text = nullptr;
    SceneObject* Locked_icon = nullptr;
    SceneObject* hairStyle_icon = nullptr;
    SceneObject* buyPlus_icon = nullptr;
    TextLabel* UnlockedBTNtext_TMP = nullptr;
    TextLabel* AmountBTNtext_TMP = nullptr;
    bool isHairStyleUnlocked = false;
    std::string isUnlockSave;
    SceneObject* button = nullptr;  // the buy button; its object name is the card's title
    ChangeAnimState* BTN_Anime = nullptr;
    UIImage* HairStyle_icon_img = nullptr;
    UIParticleBurst* coinEffect_efx = nullptr;
    SceneObject* coinEfx_pos = nullptr;
    SceneObject* buttonType_text_obj = nullptr;
    SceneObject* buttonType_amount_obj = nullptr;
    std::string smallHair_spr;  // the small picture (request bubble, cards, catalogue, posters)
    haircut_spriteChanger* changer = nullptr;

    // Unlock price and haircut cost from the requirement.
    void CalCosts();
    void LoadData();
    void BTN_UnlockItem();
    // Unlocks it, counts it in the collection and stores the flag.
    void UnlockItem();
    void SaveHairStyleData();
    // Locks it again and stores 0 (a new game).
    void ResetHairStylehair();

protected:
    void start() override;
    void update() override;

private:
    enum class CardState { Unlocked, Affordable, TooLow };
    CardState cardState() const;
    // The icons, texts and button of the card in `state`.
    void isLocked_Unlocked(CardState state);
    // What the card was last written from: the language, the state, the requirement and price,
    // and whether the page was open. No language table sits at null: the first frame writes all.
    struct Face {
        const void* words = nullptr;
        CardState state = CardState::Unlocked;
        int req = 0, price = 0;
        bool pageOpen = false;
        bool operator==(const Face&) const = default;
    };
    Face shown_;
    // Keeps this hairstyle in the collection count exactly while `counted`.
    void count(bool counted);
    bool counted_ = false;
};

}  // namespace tw
