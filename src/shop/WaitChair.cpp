#include "shop/WaitChair.h"

#include <algorithm>

#include "audio/SoundEffectsManager.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/LevelPictures.h"
#include "shop/ShopCard.h"
#include "shop/UpgradePrice.h"
#include "shop/UpgradeShop.h"

namespace tw {


void WaitChairManager::ResetChairs() {
    for (WaitChair* c : waitChairData)
        if (c) c->ResetWairChair();
}

void WaitChair::awake() { NameSaveSlots(); }

void WaitChair::NameSaveSlots() {
    SaveWC_UpgradeLVl = keys::waitChairLevel(number());
    isUnlockSave = keys::waitChairUnlocked(number());
}

void WaitChair::start() {
    NameSaveSlots();
    if (auto* s = Saves::sv) s->onLoadChairsData.subscribe(this, &WaitChair::LoadData);
}

void WaitChair::CalCosts(float r) {
    // Above the ladder the price stays what it was.
    if (auto price = upgradePrice(r)) unlockPrice = *price;
}

void WaitChair::LoadData() {
    auto& store = Engine::get().settings();
    isWaitChairUnlocked = number() == 1 || store.getInt(isUnlockSave) != 0;
    // A hand-edited level outside the ladder would be written back and priced from; hold it to
    // the levels a chair can have (0 publishes nothing, as a stored 0 always did).
    WC_UpgradeLVL_val = std::clamp(store.getInt(SaveWC_UpgradeLVl), 0, 4);
    // Games saved before chairs kept their level have no key for the first chair, which was
    // always at level 1: read it as such, or the shop would stand without its only chair.
    if (number() == 1 && !store.hasKey(SaveWC_UpgradeLVl)) WC_UpgradeLVL_val = 1;
}

void WaitChair::update() {
    isLocked_Unlocked();
    if (isWaitChairUnlocked) upgradeLVL();
    if (writeTitle_) setText(Title_TMP, currentWords().waitChair_txt + " " + std::to_string(number()));
}

void WaitChair::upgradeLVL() {
    int l = WC_UpgradeLVL_val;
    if (l < 1 || l > 4) return;
    wc_upgradeLVLdata = static_cast<WC_UpgradeLVL>(l);
    showLevelPicture(LVl_chair_obj, l);
}

void WaitChair::isLocked_Unlocked() {
    int level = isWaitChairUnlocked ? WC_UpgradeLVL_val : 0;
    // A scene without a player reads as a new game's first level.
    int player = playerLevelOr(1);
    // Texts are built only when what they show has changed.
    const std::array<float, 4> reqs{lvl1Req, lvl2Req, lvl3Req, lvl4Req};
    bool write = shown_.changed(&currentWords(), level, player, unlockPrice, reqs);
    writeTitle_ = write;
    ChairOffer offer = showChairCard(*this, UpgradeLVL_TMP, Shop_LVl_chair_obj, level, reqs, player, write);
    if (offer == ChairOffer::NextStep) {
        if (UpgradeShop::GET) UpgradeShop::GET->playButtonAnime();
        CalCosts(reqs[static_cast<size_t>(level)]);
    }
    if (offer != ChairOffer::None && write) setText(AmountBTNtext_TMP, ZAR::format(unlockPrice));
    if (!isWaitChairUnlocked) {
        if (WaitChairLocked_obj) WaitChairLocked_obj->setActive(true);
        if (WaitChairUnlocked_obj) WaitChairUnlocked_obj->setActive(false);
        if (number() >= 2 && CustomerSpwner::GET) CustomerSpwner::GET->setWaitChairOpen(number(), false);
    } else {
        if (WaitChairUnlocked_obj) WaitChairUnlocked_obj->setActive(true);
        if (WaitChairLocked_obj) WaitChairLocked_obj->setActive(false);
    }
}

void WaitChair::BTN_Pressed() {
    ZAR* zar = ZAR::z;
    if (!zar) return;
    auto& store = Engine::get().settings();
    SaveEventScope save(store);  // the money, the level and the unlock together
    if (isWaitChairUnlocked) {
        // Level 4 is the top: a press there (only a script can make one) buys nothing.
        if (WC_UpgradeLVL_val < 1 || WC_UpgradeLVL_val > 3) {
            playSfx("click_sfx");
            return;
        }
        // An upgrade needs more money than the price, not just as much.
        if (zar->Zar > unlockPrice) {
            zar->UseZar(unlockPrice, 0);
            WC_UpgradeLVL_val += 1;
            store.setInt(SaveWC_UpgradeLVl, WC_UpgradeLVL_val);
            store.setInt(isUnlockSave, 1);
            spawnCoins();
            UpgradeShop::UpgradeAvailable = false;
        } else {
            zar->NotEnoughCurrancy();
        }
        return;
    }
    if (zar->Zar >= unlockPrice) {
        zar->UseZar(unlockPrice, 0);
        spawnCoins();
        isWaitChairUnlocked = true;
        UpgradeShop::UpgradeAvailable = false;
        if (number() >= 2 && CustomerSpwner::GET) CustomerSpwner::GET->setWaitChairOpen(number(), true);
        wc_upgradeLVLdata = WC_UpgradeLVL::LVL1;
        WC_UpgradeLVL_val = 1;
        store.setInt(SaveWC_UpgradeLVl, 1);
        store.setInt(isUnlockSave, 1);
    } else {
        zar->NotEnoughCurrancy();
    }
}

void WaitChair::SaveChairData() {
    auto& store = Engine::get().settings();
    store.setInt(SaveWC_UpgradeLVl, WC_UpgradeLVL_val);
    store.setInt(isUnlockSave, isWaitChairUnlocked ? 1 : 0);
}

void WaitChair::ResetWairChair() {
    bool first = number() == 1;
    WC_UpgradeLVL_val = first ? 1 : 0;
    isWaitChairUnlocked = first;
    // A chair that goes back to locked publishes no level of its old game.
    wc_upgradeLVLdata = first ? WC_UpgradeLVL::LVL1 : WC_UpgradeLVL::LOCKED;
    SaveChairData();
}

}  // namespace tw
