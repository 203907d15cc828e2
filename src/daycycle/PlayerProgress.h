#pragma once
// The player's wallet, level and day counter as the day cycle sees them. The wallet labels
// and stored values arrive with the progress subsystem; the day cycle needs the day counter,
// the day's experience and the wallet display now.
#include <string>

#include "platform/Component.h"

namespace tw {

class TextLabel;

class ZAR : public Component {
public:
    static ZAR* z;
    float Zar_val = 0;
    TextLabel* Zar_TMP = nullptr;
    void UpdateUI(float amount);

protected:
    void awake() override { z = this; }
    void onDestroy() override {
        if (z == this) z = nullptr;
    }
};

class PlayerDays : public Component {
public:
    static PlayerDays* GET;
    int days_val = 0;
    void AddDays(int amount) { days_val += amount; }
    std::string SetDay() const { return std::to_string(days_val); }

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

class playerLVL : public Component {
public:
    static playerLVL* GET;
    int PlayerLVL_val = 1;
    float dayXP_val = 0;

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
