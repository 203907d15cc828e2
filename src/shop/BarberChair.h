#pragma once
// A barber chair: its unlock state and published level, the chair pictures in the shop, and its
// card on the chairs page of the shop, where it is bought and upgraded.
#include <array>
#include <string>

#include "platform/Component.h"
#include "shop/BuyButton.h"
#include "shop/CardTexts.h"

namespace tw {

class SceneObject;
class SortingGroup;
class TextLabel;

enum class BS_UpgradeLVL { LOCKED = 0, LVL1 = 1, LVL2 = 2, LVL3 = 3, LVL4 = 4 };

class BarberChair : public Component, public BuyButton {
public:
    float whichChair = 1;
    int Chair_id = 0;
    BS_UpgradeLVL bs_upgradeLVLdata = BS_UpgradeLVL::LOCKED;
    int BS_UpgradeLVL_val = 0;
    std::string SaveBS_UpgradeLVl;
    std::string isUnlockSave;
    float unlockPrice = 0, lvl2Price = 0, lvl3Price = 0, lvl4Price = 0;
    bool isBarberChairUnlocked = false;
    float lvl1Req = 1, lvl2Req = 2, lvl3Req = 3, lvl4Req = 4;
    TextLabel* chair_UpgradeLVL_TMP = nullptr;
    TextLabel* Title_TMP = nullptr;
    SceneObject* BarberChairLocked_obj = nullptr;
    SceneObject* BarberChairUnlocked_obj = nullptr;
    std::array<SceneObject*, 4> LVl_chair_obj{};       // LVl1_chair_obj .. LVl4_chair_obj, in the shop
    std::array<SceneObject*, 4> Shop_LVl_chair_obj{};  // Shop_LVl1_chair_obj .. on the card
    SortingGroup* SG = nullptr;

    // Names the store keys of this chair's level and unlock from its number.
    void NameSaveSlots();
    // Reads the level and the unlock from the store, held to what a chair can have; an
    // unlocked chair brings its barber.
    void LoadData();
    // The card's buy button: unlocks the chair or buys the next level, paid from the wallet
    // and stored as one save; too little money says so.
    void BTN_Pressed();
    void SaveChairData();
    // The new-game chair: the first at level 1, the others locked; stored at once.
    void ResetBarberChair();
    // Brings the card up to date (face, level, price or the level it waits for) and shows the
    // locked or unlocked chair in the shop.
    void isLocked_Unlocked();
    // Shows the picture of the chair's level in the shop.
    void upgradeLVL();
    // A station's notice of its chair's drawing order; other chairs' notices are ignored. The
    // barber hub sits above the shop, so the scene subscribes it.
    void SetSortingGroup(int wbc, int sg);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    int number() const { return static_cast<int>(whichChair); }
    CardTexts shown_;
    bool writeTitle_ = true;
    void bringBarber();
};

}  // namespace tw
