/*
 * Carries the player's level and experience between the settings store, the upgrade HUD and the
 * end-of-day credit. start() ties loading, saving and the HUD text to events, so these methods run
 * when Saves or GameEvents fires. The threshold for the next level is not stored: it follows from
 * the level and has to be renewed whenever the level changes.
 */
#include "daycycle/playerLVL.h"

#include <algorithm>
#include <cmath>

#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "persistence/Saves.h"
#include "persistence/StoredRanges.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tw {


void playerLVL::start() {
    claimSlot();
    if (auto* s = Saves::sv) {
        s->onLoadPlayerData.subscribe(this, &playerLVL::StartUP);
        s->onSavePlayerData.subscribe(this, &playerLVL::SaveData);
    }
    if (auto* e = GameEvents::current) e->onUpdateShopHUD.subscribe(this, &playerLVL::UpdateUI);
}

void playerLVL::StartUP() {
    auto& store = Engine::get().settings();
    // An absent key (or a damaged one) must not give level 0: its threshold of 0 would hand out
    // a free level with the first report. Hand-edited values are brought into range.
    PlayerLVL_val = std::clamp(store.getInt(SavePlayerLVl), 1, ranges::kMaxLevel);
    PlayerXP_val = store.getFloat(SavePlayerXP);
    if (!std::isfinite(PlayerXP_val) || PlayerXP_val < 0) PlayerXP_val = 0;
    PlayerXP_val = std::min(PlayerXP_val, ranges::kMaxExperience);
    SetMaxEXP();
}

void playerLVL::ResetData() {
    PlayerLVL_val = 1;
    PlayerXP_val = 0;
    PlayerMaxLVLXP_val = kXpPerLevel;
}

void playerLVL::UpdateUI() {
    if (GameManager::GET && GameManager::GET->barState == BarSates::Barbershop_Upgrade && upgradeLevel_TMP)
        upgradeLevel_TMP->text = std::to_string(PlayerLVL_val);
}

void playerLVL::SaveData() {
    auto& store = Engine::get().settings();
    store.setInt(SavePlayerLVl, PlayerLVL_val);
    // A non-finite value is not written, so the experience already in the store survives.
    if (std::isfinite(PlayerXP_val)) store.setFloat(SavePlayerXP, PlayerXP_val);
}

void playerLVL::LevelUp() {
    if (std::isfinite(dayXP_val)) PlayerXP_val = std::min(PlayerXP_val + dayXP_val, ranges::kMaxExperience);
    // A single test, not a loop: surplus experience waits for the next call. At level 2 (threshold
    // 146), 100 held plus 60 from the day makes 160, which gives level 3 with 14 left and a
    // threshold of 219.
    if (PlayerXP_val >= PlayerMaxLVLXP_val && PlayerLVL_val < ranges::kMaxLevel) {
        PlayerXP_val -= PlayerMaxLVLXP_val;
        PlayerLVL_val += 1;
        SetMaxEXP();
    }
}

}  // namespace tw
