#include "daycycle/PlayerDays.h"

#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "persistence/Saves.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tw {

PlayerDays* PlayerDays::d = nullptr;

void PlayerDays::start() {
    d = this;
    if (auto* s = Saves::sv) {
        s->onLoadPlayerData.subscribe(this, &PlayerDays::LoadData);
        s->onSavePlayerData.subscribe(this, &PlayerDays::SaveData);
    }
    if (auto* e = GameEvents::current) e->onUpdateShopHUD.subscribe(this, &PlayerDays::UpdateUI);
}

void PlayerDays::LoadData() {
    CurrentDay_val = Engine::get().settings().getInt(SaveCurrentDay);
    if (CurrentDay_val < 0) CurrentDay_val = 0;  // a hand-edited store cannot count days backwards
}

void PlayerDays::SaveData() { Engine::get().settings().setInt(SaveCurrentDay, CurrentDay_val); }

void PlayerDays::UpdateUI() {
    if (GameManager::GET && GameManager::GET->barState == BarSates::Barbershop_Upgrade && upgradeDay_TMP)
        upgradeDay_TMP->text = std::to_string(CurrentDay_val);
}

}  // namespace tw
