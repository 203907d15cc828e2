#pragma once
// The player's level and experience. The day's experience is credited when the report opens;
// the next level needs the level times 73.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;

class playerLVL : public Component, public InstanceSlot<playerLVL> {
public:
    using InstanceSlot<playerLVL>::GET;
    static constexpr float kXpPerLevel = 73;
    int PlayerLVL_val = 1;
    float PlayerXP_val = 0;
    float dayXP_val = 0;
    float PlayerMaxLVLXP_val = kXpPerLevel;
    std::string SavePlayerLVl = "SavePlayerLVl";
    std::string SavePlayerXP = "SavePlayerXP";
    TextLabel* upgradeLevel_TMP = nullptr;

    void addExp(float amount) { dayXP_val += amount; }
    // Reads the level and the experience from the store, held in range.
    void StartUP();
    void SetMaxEXP() { PlayerMaxLVLXP_val = PlayerLVL_val * kXpPerLevel; }
    void ResetData();
    void UpdateUI();
    void SaveData();
    // Adds the day's experience; at most one level is gained per day.
    void LevelUp();

protected:
    void start() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
