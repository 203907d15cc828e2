#pragma once
// The registry of the three barber chairs and their work stations, and the barber chairs'
// unlock state and published level.
#include <array>
#include <string>

#include "platform/Component.h"

namespace tw {

class Barber;
class SceneObject;

enum class BS_UpgradeLVL { LOCKED = 0, LVL1 = 1, LVL2 = 2, LVL3 = 3, LVL4 = 4 };

class BarberChair : public Component {
public:
    float whichChair = 1;
    int Chair_id = 0;
    BS_UpgradeLVL bs_upgradeLVLdata = BS_UpgradeLVL::LOCKED;
    int BS_UpgradeLVL_val = 0;
    std::string SaveBS_UpgradeLVl;
    std::string isUnlockSave;
    bool isBarberChairUnlocked = false;
    std::array<SceneObject*, 4> LVl_chair_obj{};

    void NameSaveSlots();
    void LoadData();

protected:
    void awake() override { NameSaveSlots(); }
    void start() override;
    void update() override;
};

class BarberChairManager : public Component {
public:
    static BarberChairManager* GET;
    Barber* barber1Data = nullptr;
    Barber* barber2Data = nullptr;
    Barber* barber3Data = nullptr;
    BarberChair* barberChair1Data = nullptr;
    BarberChair* barberChair2Data = nullptr;
    BarberChair* barberChair3Data = nullptr;

    // Station by number 1..3; null outside that range.
    Barber* station(int whichBarber) const;
    BarberChair* chair(int whichBarber) const;

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
