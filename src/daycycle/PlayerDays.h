#pragma once
// The day counter: a day counts once it has been started, and an abandoned day is taken back.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;

class PlayerDays : public Component, public InstanceSlot<PlayerDays> {
public:
    static inline PlayerDays*& d = InstanceSlot<PlayerDays>::GET;
    int CurrentDay_val = 0;
    std::string SaveCurrentDay = "SaveCurrentDay";
    TextLabel* upgradeDay_TMP = nullptr;

    // Moves the day count on by `amount`, held in range.
    void AddDays(int amount);
    // Reads the day counter; despite the name it sets nothing.
    int SetDay(int = 0) const { return CurrentDay_val; }
    // The number shown to the player: the day being played, or the one just played. A new
    // game starts the counter at 1 and opening a day adds one, so that is one less than the
    // counter (and day 1 before any day has been played).
    int shownDay() const { return CurrentDay_val > 1 ? CurrentDay_val - 1 : 1; }
    void LoadData();
    void SaveData();
    void ResetData() { CurrentDay_val = 1; }
    void UpdateUI();

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
