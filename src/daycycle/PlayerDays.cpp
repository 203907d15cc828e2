#include "daycycle/PlayerDays.h"

#include <algorithm>

#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "persistence/Saves.h"
#include "persistence/StoredRanges.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tw {

void PlayerDays::start() {
    claimSlot();
    if (auto* s = Saves::sv) {
        s->onLoadPlayerData.subscribe(this, &PlayerDays::LoadData);
        s->onSavePlayerData.subscribe(this, &PlayerDays::SaveData);
    }
    if (auto* e = GameEvents::current) e->onUpdateShopHUD.subscribe(this, &PlayerDays::UpdateUI);
}

void PlayerDays::LoadData() {
    // A hand-edited store can neither count days backwards nor so far that the days to come
    // could no longer be counted.
    CurrentDay_val = std::clamp(Engine::get().settings().getInt(SaveCurrentDay), 0, ranges::kMaxDay);
}

void PlayerDays::AddDays(int amount) {
    // Computed wide and held in range, so no count can wrap around.
    CurrentDay_val = static_cast<int>(std::clamp<long long>(static_cast<long long>(CurrentDay_val) + amount, 0,
                                                            ranges::kMaxCountedDay));
}

void PlayerDays::SaveData() { Engine::get().settings().setInt(SaveCurrentDay, CurrentDay_val); }

void PlayerDays::UpdateUI() {
    if (GameManager::GET && GameManager::GET->barState == BarSates::Barbershop_Upgrade && upgradeDay_TMP)
        upgradeDay_TMP->text = std::to_string(shownDay());
}

}  // namespace tw
