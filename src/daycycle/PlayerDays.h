#pragma once
// The day counter: a day counts once it has been started, and an abandoned day is taken back.
#include <string>

#include "platform/Component.h"

namespace tw {

class TextLabel;

class PlayerDays : public Component {
public:
    static PlayerDays* d;
    int CurrentDay_val = 0;
    std::string SaveCurrentDay = "SaveCurrentDay";
    TextLabel* upgradeDay_TMP = nullptr;

    void AddDays(int amount) { CurrentDay_val += amount; }
    int SetDay(int = 0) const { return CurrentDay_val; }
    void LoadData();
    void SaveData();
    void ResetData() { CurrentDay_val = 1; }
    void UpdateUI();

protected:
    void awake() override { d = this; }
    void start() override;
    void onDestroy() override {
        if (d == this) d = nullptr;
    }
};

}  // namespace tw
