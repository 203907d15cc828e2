#pragma once
// The registry of the three barber chairs and their work stations, and the barber chairs:
// unlock state and published level, and each chair's card on the chairs page of the shop.
#include <array>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "shop/CardTexts.h"
#include "platform/InstanceSlot.h"
#include "shop/BuyButton.h"

namespace tw {

class Barber;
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

    void NameSaveSlots();
    void LoadData();
    void BTN_Pressed();
    void SaveChairData();
    void ResetBarberChair();
    void isLocked_Unlocked();
    void upgradeLVL();
    // A station's notice of its chair's drawing order; other chairs' notices are ignored. The
    // barber hub sits above the shop, so the scene subscribes it.
    void SetSortingGroup(int wbc, int sg);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void attention(bool on);
    int number() const { return static_cast<int>(whichChair); }
    CardTexts shown_;
    bool writeTitle_ = true;
    void bringBarber();
};

class BarberChairManager : public Component, public InstanceSlot<BarberChairManager> {
public:
    using InstanceSlot<BarberChairManager>::GET;
    Barber* barber1Data = nullptr;
    Barber* barber2Data = nullptr;
    Barber* barber3Data = nullptr;
    BarberChair* barberChair1Data = nullptr;
    BarberChair* barberChair2Data = nullptr;
    BarberChair* barberChair3Data = nullptr;

    // Station by number 1..3; null outside that range.
    Barber* station(int whichBarber) const;
    BarberChair* chair(int whichBarber) const;
    // Barber_Work: the station of a chair index 0..2.
    Barber* Barber_Work(int chairId) const { return station(chairId + 1); }
    // The new-game values of every chair.
    void ResetChairs();

    // The scene's station n; null when there is no registry or n is outside 1..3.
    static Barber* stationOf(int n);
    // Whether chair n of the scene is unlocked; false when there is no registry.
    static bool chairUnlocked(int n);
    // Calls `f` for each station at work, in order: station 1 always, stations 2 and 3 once
    // their chairs are unlocked.
    static void forEachWorkingStation(const std::function<void(Barber&)>& f);
    // Whether the camera is close on any of the scene's stations.
    static bool anyStationZoomedIn();

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
