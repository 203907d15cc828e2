#include "shop/HairStyle.h"

#include "audio/SoundEffectsManager.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/ShopCard.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/ChangeAnimState.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {
namespace {
// A scene without a player has no level for a hairstyle to wait on: none can be bought.
int playerLevel() { return playerLevelOr(0); }

}  // namespace

void HairStyle::CalCosts() {
    HairStylePrice p = hairStylePrice(static_cast<float>(UnlockReq));
    UnlockPrice = p.UnlockPrice;
    HairCutCost = p.HairCutCost;
}

void HairStyle::start() {
    if (Saves::sv) Saves::sv->onLoadHairStylesData.subscribe(this, &HairStyle::LoadData);
}

void HairStyle::LoadData() {
    // The first two hairstyles come with every shop and are never stored.
    if (hairstyle_id > 1) {
        isHairStyleUnlocked = Engine::get().settings().getInt(isUnlockSave) != 0;
        // Counted once however often the data loads (a reset loads it again).
        count(isHairStyleUnlocked);
    } else {
        isHairStyleUnlocked = true;
    }
    CalCosts();
}

void HairStyle::update() {
    CardState state = cardState();
    bool pageOpen = ShopPanel::GET && ShopPanel::GET->WhichShop == whichShop::HairStyles;
    // The card is rewritten only when what it shows is made from has changed, or when its page
    // opens; most frames of a day only renew the shop button's call for attention.
    Face now{&currentWords(), state, UnlockReq, UnlockPrice, pageOpen};
    if (!(now == shown_)) {
        shown_ = now;
        isLocked_Unlocked(state);
        if (HairStyle_icon_img && HairStyle_icon_img->sprite != smallHair_spr) HairStyle_icon_img->sprite = smallHair_spr;
        if (button && tile_text) setText(tile_text, button->name);
    }
    bool attention = state == CardState::Affordable;
    if (attention) {
        UpgradeShop::UpgradeAvailable = true;
        if (UpgradeShop::GET) UpgradeShop::GET->playButtonAnime();
    }
    if (pageOpen && BTN_Anime) BTN_Anime->ChangeAnimation(attention ? "ScalingLoopButton" : "IdleButton");
}

HairStyle::CardState HairStyle::cardState() const {
    if (isHairStyleUnlocked) return CardState::Unlocked;
    return playerLevel() >= UnlockReq ? CardState::Affordable : CardState::TooLow;
}

void HairStyle::isLocked_Unlocked(CardState state) {
    // One row per state: whether the button can be pressed, the three icons and the face shown.
    struct Row {
        bool interactable, styleIcon, padlock, plus, priceFace;
    };
    static const Row kRows[] = {
        /* Unlocked   */ {true, true, false, false, false},
        /* Affordable */ {true, true, false, true, true},
        /* TooLow     */ {false, false, true, false, false},
    };
    const Row& row = kRows[static_cast<int>(state)];
    if (auto* b = button ? button->getComponent<Button>() : nullptr) b->interactable = row.interactable;
    show(hairStyle_icon, row.styleIcon);
    show(Locked_icon, row.padlock);
    show(buyPlus_icon, row.plus);
    show(buttonType_amount_obj, row.priceFace);
    show(buttonType_text_obj, !row.priceFace);
    switch (state) {
        case CardState::Unlocked: setText(UnlockedBTNtext_TMP, currentWords().unlocked_txt); break;
        case CardState::Affordable: setText(AmountBTNtext_TMP, std::to_string(UnlockPrice)); break;
        case CardState::TooLow: setText(UnlockedBTNtext_TMP, "LVL " + std::to_string(UnlockReq)); break;
    }
}

void HairStyle::BTN_UnlockItem() {
    if (playerLevel() < UnlockReq || isHairStyleUnlocked) {
        playSfx("click_sfx");
        return;
    }
    ZAR* zar = ZAR::z;
    if (!zar) return;
    if (zar->Zar >= static_cast<float>(UnlockPrice)) {
        // The money and the hairstyle are one save: a crash cannot keep one without the other.
        SaveEventScope save(Engine::get().settings());
        zar->UseZar(static_cast<float>(UnlockPrice), 0);
        UnlockItem();
        if (coinEffect_efx) coinEffect_efx->emit();
        UpgradeShop::UpgradeAvailable = false;
    } else {
        zar->NotEnoughCurrancy();
    }
}

void HairStyle::count(bool counted) {
    if (counted == counted_) return;
    counted_ = counted;
    if (UpgradeShop::GET) UpgradeShop::GET->HairStyleCollection_val += counted ? 1 : -1;
}

void HairStyle::UnlockItem() {
    isHairStyleUnlocked = true;
    count(true);
    SaveHairStyleData();
}

void HairStyle::SaveHairStyleData() {
    Engine::get().settings().setInt(isUnlockSave, isHairStyleUnlocked ? 1 : 0);
}

void HairStyle::ResetHairStylehair() {
    isHairStyleUnlocked = false;
    counted_ = false;  // the new game sets the collection back to its first two
    SaveHairStyleData();
}

}  // namespace tw
