#include "shop/WaitChair.h"

#include <algorithm>

#include "audio/SoundEffectsManager.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/LevelPictures.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradeShop.h"

namespace tw {


void WaitChairManager::ResetChairs() {
    for (WaitChair* c : waitChairData)
        if (c) c->ResetWairChair();
}

namespace {
int playerLevel() { return playerLVL::GET ? playerLVL::GET->PlayerLVL_val : 1; }
bool chairsPageOpen() { return ShopPanel::GET && ShopPanel::GET->WhichShop == whichShop::Chairs; }
void setText(TextLabel* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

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
    static constexpr struct { float upTo; float price; } kLadder[] = {
        {5, 500}, {10, 750}, {15, 1000}, {20, 1250}, {25, 1500}, {30, 1750}, {35, 2000}, {40, 2250}, {45, 2500},
    };
    for (auto& step : kLadder)
        if (r <= step.upTo) {
            unlockPrice = step.price;
            return;
        }
    // Above the ladder the price stays what it was.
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

void WaitChair::attention(bool on) {
    setInteractable(on);
    if (on) {
        UpgradeShop::UpgradeAvailable = true;
        if (UpgradeShop::GET) UpgradeShop::GET->playButtonAnime();
    }
    pulse(on, chairsPageOpen());
}

void WaitChair::isLocked_Unlocked() {
    int level = isWaitChairUnlocked ? WC_UpgradeLVL_val : 0;
    // Texts are built only when what they show has changed.
    bool write = shown_.changed(&currentWords(), level, playerLevel(), unlockPrice);
    writeTitle_ = write;
    bool known = level >= 0 && level <= 4;
    if (known) {
        if (level == 4) {
            showFace(Face::Waiting);
            attention(false);
            if (write) setText(UpgradeLVL_TMP, "LVL 4");
            if (write) setText(UnlockedBTNtext_TMP, currentWords().unlocked_txt);
        } else {
            const float reqs[4] = {lvl1Req, lvl2Req, lvl3Req, lvl4Req};
            float req = reqs[level];
            if (static_cast<float>(playerLevel()) >= req) {
                showFace(Face::Price);
                attention(true);
                if (write) setText(UpgradeLVL_TMP, "LVL " + std::to_string(level + 1));
                CalCosts(req);
            } else {
                attention(false);
                showFace(level == 0 ? Face::Padlock : Face::Waiting);
                if (write) setText(UpgradeLVL_TMP, level == 0 ? "" : "LVL " + std::to_string(level + 1));
                if (write) setText(UnlockedBTNtext_TMP, "LVL " + plainNumber(req));
            }
        }
        showLevelPicture(Shop_LVl_chair_obj, std::max(1, std::min(4, level + 1)));
        if (write) setText(AmountBTNtext_TMP, ZAR::format(unlockPrice));
    }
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
