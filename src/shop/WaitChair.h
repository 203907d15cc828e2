#pragma once
// The waiting chairs and their registry: unlock state and published level, as the customers
// and the spawner read them. Buying and upgrading happen in the upgrade shop.
#include <array>
#include <string>

#include "platform/Component.h"

namespace tw {

class SceneObject;

enum class WC_UpgradeLVL { LOCKED = 0, LVL1 = 1, LVL2 = 2, LVL3 = 3, LVL4 = 4 };

class WaitChair : public Component {
public:
    float whichChair = 1;
    WC_UpgradeLVL wc_upgradeLVLdata = WC_UpgradeLVL::LOCKED;
    int WC_UpgradeLVL_val = 0;
    std::string SaveWC_UpgradeLVl;
    std::string isUnlockSave;
    bool isWaitChairUnlocked = false;
    std::array<SceneObject*, 4> LVl_chair_obj{};  // the picture for levels 1..4

    void NameSaveSlots();
    void LoadData();

protected:
    void awake() override { NameSaveSlots(); }
    void start() override;
    void update() override;
};

class WaitChairManager : public Component {
public:
    static WaitChairManager* GET;
    std::array<WaitChair*, 5> waitChairData{};  // waitChair1Data .. waitChair5Data
    WaitChair* chair(int n) const { return n >= 1 && n <= 5 ? waitChairData[static_cast<size_t>(n - 1)] : nullptr; }

protected:
    void awake() override { GET = this; }
    void start() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
