#pragma once
// The wallet. The currency is called Zar; every change goes through UseZar, which rounds the
// amount, plays the till, shows and bounces the balance and writes it at once.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;
class StrechTextOBJ;

class ZAR : public Component, public InstanceSlot<ZAR> {
public:
    static inline ZAR*& z = InstanceSlot<ZAR>::GET;
    float Zar = 0;
    std::string SaveZarName = "SaveTotalZar";
    // The wallet labels of the play HUD and of the upgrade shop, with their bounce.
    TextLabel* playZar_TMP = nullptr;
    TextLabel* upgradeZar_TMP = nullptr;
    StrechTextOBJ* Zar_play_obj = nullptr;
    StrechTextOBJ* Zar_Upgrade_obj = nullptr;

    // Type 0 spends, 1 earns, anything else leaves the balance alone.
    void UseZar(float a, int Type);
    // Nearest whole number, halves to the even neighbour.
    static float RoundAmount(float a);
    // Rings the till and bounces the wallet of the view on screen.
    void TransActionSuccesful();
    // Writes `amount` in the wallet of the view on screen.
    void UpdateUI(float amount);
    // Buzzes and flashes the wallet of the view on screen red.
    void NotEnoughCurrancy();
    // Reads the wallet from the store, a whole amount.
    void LoadZar();
    void SaveZar();
    void ResetData() { Zar = 100; }
    // Text of an amount: a plain decimal number, whole numbers without decimals.
    static std::string format(float amount);
    // Text of money: a whole number with its digits grouped in threes ("12,345"). From ten
    // million up it is counted in thousands, millions and so on, the whole part kept below a
    // million ("12,345 M"), so that any balance fits a wallet label.
    static std::string formatMoney(float amount);

protected:
    void awake() override { claimSlot(); }
    void start() override;
    // Regroups the balance shown when the language changes.
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    // The thousands separator the wallet label was last written with.
    std::string shownGroup_;
};

}  // namespace tw
