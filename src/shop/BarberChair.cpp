/*
 * Keeps one barber chair's level and unlock in step between the settings store, the shop picture
 * and the shop card. Loading fills the level number and update publishes it as bs_upgradeLVLdata,
 * which a press on the buy button reads to choose the next price. Purchases and resets write the
 * store at once, while the card and pictures follow in the next update. The store keys must be
 * named before anything is loaded or saved.
 */
#include "shop/BarberChair.h"

#include <algorithm>

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "shop/LevelPictures.h"
#include "shop/ShopCard.h"
#include "shop/UpgradeShop.h"
#include "shop/BarberChairManager.h"

namespace tw {

void BarberChair::awake() { NameSaveSlots(); }

void BarberChair::NameSaveSlots() {
    SaveBS_UpgradeLVl = keys::barberChairLevel(number());
    isUnlockSave = keys::barberChairUnlocked(number());
}

// The keys are named again because whichChair may have been set since awake. Without a Saves
// object nothing is subscribed, and the chair keeps its starting values.
void BarberChair::start() {
    NameSaveSlots();
    if (auto* s = Saves::sv) s->onLoadChairsData.subscribe(this, &BarberChair::LoadData);
}

void BarberChair::bringBarber() {
    if (BarberChairManager::GET)
        if (Barber* b = BarberChairManager::GET->Barber_Work(Chair_id)) b->LoadBarber();
}

void BarberChair::LoadData() {
    auto& store = Engine::get().settings();
    // Held to the levels a chair can have, whatever a hand-edited store says.
    BS_UpgradeLVL_val = std::clamp(store.getInt(SaveBS_UpgradeLVl), 0, 4);
    // The first chair of a game saved before chairs kept their level was at level 1.
    if (Chair_id == 0 && !store.hasKey(SaveBS_UpgradeLVl)) BS_UpgradeLVL_val = 1;
    // Chair 0 is open whatever the store says; the others need a stored value other than zero.
    isBarberChairUnlocked = Chair_id == 0 || store.getInt(isUnlockSave) != 0;
    if (isBarberChairUnlocked) bringBarber();
}

void BarberChair::update() {
    isLocked_Unlocked();
    if (isBarberChairUnlocked) upgradeLVL();
    // Runs after isLocked_Unlocked, which sets writeTitle_ for this frame.
    if (writeTitle_) setText(Title_TMP, currentWords().barberChair_txt + " " + std::to_string(number()));
    if (number() == 1) isBarberChairUnlocked = true;
}

// A level outside 1..4 leaves both the published level and the picture as they were.
void BarberChair::upgradeLVL() {
    int l = BS_UpgradeLVL_val;
    if (l < 1 || l > 4) return;
    bs_upgradeLVLdata = static_cast<BS_UpgradeLVL>(l);
    showLevelPicture(LVl_chair_obj, l);
}

void BarberChair::isLocked_Unlocked() {
    // A locked chair counts as level 0, so the level is also the index of the next step: 0 gives
    // unlockPrice and 2 gives lvl3Price. NextStep must therefore never be offered at level 4,
    // where prices has no entry.
    int level = isBarberChairUnlocked ? BS_UpgradeLVL_val : 0;
    // A scene without a player reads as a new game's first level.
    int player = playerLevelOr(1);
    // Texts are built only when what they show has changed.
    const std::array<float, 4> reqs{lvl1Req, lvl2Req, lvl3Req, lvl4Req};
    // The address of the current words is among the compared values, so a change of language
    // rewrites the texts too.
    bool write = shown_.changed(&currentWords(), level, player, unlockPrice, reqs);
    writeTitle_ = write;
    const std::array<float, 4> prices{unlockPrice, lvl2Price, lvl3Price, lvl4Price};
    ChairOffer offer = showChairCard(*this, chair_UpgradeLVL_TMP, Shop_LVl_chair_obj, level, reqs, player, write);
    if (offer == ChairOffer::NextStep && write) setText(AmountBTNtext_TMP, ZAR::format(prices[static_cast<size_t>(level)]));
    if (BarberChairLocked_obj) BarberChairLocked_obj->setActive(!isBarberChairUnlocked);
    if (BarberChairUnlocked_obj) BarberChairUnlocked_obj->setActive(isBarberChairUnlocked);
}

void BarberChair::BTN_Pressed() {
    ZAR* zar = ZAR::z;
    if (!zar) return;
    auto& store = Engine::get().settings();
    SaveEventScope save(store);  // the money, the level and the unlock together
    if (!isBarberChairUnlocked) {
        if (zar->Zar >= unlockPrice) {
            zar->UseZar(unlockPrice, 0);
            spawnCoins();
            UpgradeShop::UpgradeAvailable = false;
            isBarberChairUnlocked = true;
            // The level is published here as well, so the next press already offers level 2.
            bs_upgradeLVLdata = BS_UpgradeLVL::LVL1;
            BS_UpgradeLVL_val = 1;
            store.setInt(SaveBS_UpgradeLVl, 1);
            store.setInt(isUnlockSave, 1);
            bringBarber();
        } else {
            zar->NotEnoughCurrancy();
        }
        // One press never both unlocks and upgrades.
        return;
    }
    float price = 0;
    int offered = 0;
    // The published level picks the price: at LVL2 with lvl3Price 300 and 300 in the wallet, the
    // press is accepted and level 3 is stored. At LVL4 it only plays a click.
    switch (bs_upgradeLVLdata) {
        case BS_UpgradeLVL::LVL1: price = lvl2Price; offered = 2; break;
        case BS_UpgradeLVL::LVL2: price = lvl3Price; offered = 3; break;
        case BS_UpgradeLVL::LVL3: price = lvl4Price; offered = 4; break;
        case BS_UpgradeLVL::LVL4: playSfx("click_sfx"); return;
        default: return;
    }
    if (zar->Zar >= price) {
        zar->UseZar(price, 0);
        BS_UpgradeLVL_val = offered;
        store.setInt(SaveBS_UpgradeLVl, BS_UpgradeLVL_val);
        store.setInt(isUnlockSave, 1);
        spawnCoins();
        UpgradeShop::UpgradeAvailable = false;
        // Published at once, so that a second press in the same frame offers the next level.
        upgradeLVL();
    } else {
        zar->NotEnoughCurrancy();
    }
}

void BarberChair::SetSortingGroup(int wbc, int sg) {
    if (wbc == Chair_id && SG) SG->orderInLayer = sg;
}

void BarberChair::SaveChairData() {
    auto& store = Engine::get().settings();
    store.setInt(SaveBS_UpgradeLVl, BS_UpgradeLVL_val);
    store.setInt(isUnlockSave, isBarberChairUnlocked ? 1 : 0);
}

// Chair 1 returns to level 1 and open, the others to level 0 and locked. Saving at once keeps a
// later LoadData from bringing the old levels back.
void BarberChair::ResetBarberChair() {
    bool first = number() == 1;
    BS_UpgradeLVL_val = first ? 1 : 0;
    isBarberChairUnlocked = first;
    bs_upgradeLVLdata = first ? BS_UpgradeLVL::LVL1 : BS_UpgradeLVL::LOCKED;
    SaveChairData();
}

}  // namespace tw
