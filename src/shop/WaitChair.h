#pragma once
// The waiting chairs: unlock state and level as the customers and the spawner read them, and
// the chair's card on the chairs page of the shop, where it is bought and upgraded.
#include <array>
#include <string>

#include "platform/Component.h"
#include "shop/CardTexts.h"
#include "platform/InstanceSlot.h"
#include "shop/BuyButton.h"

namespace tw {

class SceneObject;
class TextLabel;

enum class WC_UpgradeLVL { LOCKED = 0, LVL1 = 1, LVL2 = 2, LVL3 = 3, LVL4 = 4 };

class WaitChair : public Component, public BuyButton {
public:
    float whichChair = 1;
    WC_UpgradeLVL wc_upgradeLVLdata = WC_UpgradeLVL::LOCKED;
    int WC_UpgradeLVL_val = 0;
    std::string SaveWC_UpgradeLVl;
    std::string isUnlockSave;
    float unlockPrice = 500;  // the price on offer; the scene value stands where the rule gives none
    bool isWaitChairUnlocked = false;
    float lvl1Req = 1, lvl2Req = 2, lvl3Req = 3, lvl4Req = 4;
    SceneObject* WaitChairLocked_obj = nullptr;
    SceneObject* WaitChairUnlocked_obj = nullptr;
    std::array<SceneObject*, 4> LVl_chair_obj{};       // LVl1_chair_obj .. LVl4_chair_obj, in the shop
    std::array<SceneObject*, 4> Shop_LVl_chair_obj{};  // Shop_LVl1_chair_obj .. on the card
    TextLabel* UpgradeLVL_TMP = nullptr;
    TextLabel* Title_TMP = nullptr;

    // The price of a step from its player-level requirement; above 45 the price stays.
    void CalCosts(float requirement);
    // Names the store keys of this chair's level and unlock from its number.
    void NameSaveSlots();
    // Reads the level and the unlock from the store, held to what a chair can have.
    void LoadData();
    // The card's buy button: unlocks the chair or buys the next level, paid from the wallet.
    void BTN_Pressed();
    void SaveChairData();
    // The new-game chair: the first at level 1, the others locked; stored at once.
    void ResetWairChair();
    // Refreshes the card from the state (one row of the table per state).
    void isLocked_Unlocked();
    // Shows the picture of the chair's level in the shop.
    void upgradeLVL();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    int number() const { return static_cast<int>(whichChair); }
    CardTexts shown_;
    bool writeTitle_ = true;
};

class WaitChairManager : public Component, public InstanceSlot<WaitChairManager> {
public:
    using InstanceSlot<WaitChairManager>::GET;
    std::array<WaitChair*, 5> waitChairData{};  // waitChair1Data .. waitChair5Data
    WaitChair* chair(int n) const { return n >= 1 && n <= 5 ? waitChairData[static_cast<size_t>(n - 1)] : nullptr; }
    // The new-game values of every chair.
    void ResetChairs();

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
