/*
 * Compares the live shop objects with the game's rules and with the settings store, and gathers
 * one line of text for each rule that fails. checkShopInvariants reads the objects through their
 * global pointers: a missing game manager ends the check at once, while the others are skipped
 * when absent. The moment passed in decides how much is looked at: the store comparison is off
 * just after loading, and stations, bank and waiting count are judged only after a report.
 * memoryUse stands apart and reads the process's own status text.
 */
#include "scenes/bots/GameChecks.h"

#include <cmath>
#include <fstream>
#include <string>

#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "persistence/StoredRanges.h"
#include "platform/Engine.h"
#include "shop/BarberChairManager.h"
#include "shop/WaitChair.h"

namespace tw {
namespace {

// Failures are collected instead of stopping at the first, so one call can report several broken
// rules together.
struct Checker {
    std::vector<std::string> broken;
    bool compareStore = true;
    // The caller builds `what` whether or not the rule holds, so everything a message reads must
    // be valid in the good case too.
    void expect(bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    }
};

// Keeps six significant digits: 1234567 comes out as 1.23457e+06. Two values that differ only
// beyond that look the same in a message although the check told them apart.
std::string num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

void checkStoredInt(Checker& c, const SettingsStore& store, const std::string& key, int held) {
    if (!c.compareStore || !store.hasKey(key)) return;  // never written yet: nothing to disagree with
    const int stored = store.getInt(key);
    c.expect(stored == held, "stored " + key + " is " + std::to_string(stored) + " but the game holds " +
                                 std::to_string(held));
}

// The comparison is exact, without a tolerance, so a store that rounded the value would be
// reported. A held NaN equals nothing and is reported as well.
void checkStoredFloat(Checker& c, const SettingsStore& store, const std::string& key, float held) {
    if (!c.compareStore || !store.hasKey(key)) return;
    const float stored = store.getFloat(key);
    c.expect(stored == held, "stored " + key + " is " + num(stored) + " but the game holds " + num(held));
}

}  // namespace

std::vector<std::string> checkShopInvariants(Engine& engine, CheckMoment moment) {
    const bool afterReport = moment == CheckMoment::AfterReport;
    Checker c;
    c.compareStore = moment != CheckMoment::JustLoaded;
    const SettingsStore& store = engine.settings();
    auto* gm = GameManager::GET;
    c.expect(gm != nullptr, "no game manager");
    // The bank and waiting checks at the end read through gm, so the check stops here with this
    // single line.
    if (!gm) return c.broken;

    if (auto* z = ZAR::z) {
        c.expect(std::isfinite(z->Zar), "money is not a finite number: " + num(z->Zar));
        // Finiteness is tested again because infinity equals its own rounded value and would pass
        // as whole. An amount of 12.5 rounds to 13 and fails.
        c.expect(std::isfinite(z->Zar) && z->Zar == std::round(z->Zar), "money is not whole: " + num(z->Zar));
        checkStoredFloat(c, store, z->SaveZarName, z->Zar);
    }
    if (auto* lvl = playerLVL::GET) {
        c.expect(lvl->PlayerLVL_val >= 1 && lvl->PlayerLVL_val <= ranges::kMaxLevel,
                 "player level out of range: " + std::to_string(lvl->PlayerLVL_val));
        c.expect(std::isfinite(lvl->PlayerXP_val) && lvl->PlayerXP_val >= 0,
                 "player experience out of range: " + num(lvl->PlayerXP_val));
        checkStoredInt(c, store, lvl->SavePlayerLVl, lvl->PlayerLVL_val);
        checkStoredFloat(c, store, lvl->SavePlayerXP, lvl->PlayerXP_val);
    }
    if (auto* days = PlayerDays::d) {
        // 0 is what a store without the key gives; below that it was never a day.
        c.expect(days->CurrentDay_val >= 0, "day counter below 0: " + std::to_string(days->CurrentDay_val));
        checkStoredInt(c, store, days->SaveCurrentDay, days->CurrentDay_val);
    }
    if (auto* mode = GameDifficulty::GET) {
        c.expect(mode->gameMode == 0 || mode->gameMode == 1, "game mode out of range: " + std::to_string(mode->gameMode));
        checkStoredInt(c, store, mode->SaveGameMode, mode->gameMode);
    }
    if (auto* g = Grade::GET) {
        c.expect(g->TotalGrade >= 0 && std::isfinite(g->currentGrade) && g->currentGrade >= 0,
                 "shop grade out of range: " + std::to_string(g->TotalGrade) + " customers, sum " + num(g->currentGrade));
        checkStoredInt(c, store, g->SaveTotalGrade, g->TotalGrade);
        checkStoredFloat(c, store, g->SaveCurrentGrade, g->currentGrade);
    }
    if (auto* chairs = BarberChairManager::GET) {
        for (int n = 1; n <= 3; ++n) {
            Barber* st = chairs->station(n);
            // Stations count from 1, and one without a barber has no values to check, its state
            // and day experience included.
            if (!st || !st->barber) continue;
            const BarberChar& b = *st->barber;
            const std::string who = "barber " + b.BarberName;
            c.expect(b.currentLvL >= 1 && b.currentLvL <= ranges::kMaxLevel && std::isfinite(b.currentXP) && b.currentXP >= 0,
                     who + " level or experience out of range: " + std::to_string(b.currentLvL) + ", " + num(b.currentXP));
            // The cap is cast to int to compare with whole skill levels. Both ends are allowed:
            // with a cap of 5, levels 0 to 5 pass and 6 fails.
            const int top = static_cast<int>(b.maxSkillLVL);
            for (int level : {b.cuttingEdgeLVL, b.UntangledLVL, b.CharismaLVL})
                c.expect(level >= 0 && level <= top, who + " skill level out of range: " + std::to_string(level));
            c.expect(b.SkillPoints >= 0, who + " has negative skill points");
            {
                checkStoredInt(c, store, b.SaveBarberLvL, b.currentLvL);
                checkStoredFloat(c, store, b.SaveBarberXP, b.currentXP);
                checkStoredInt(c, store, b.SaveSkillPoints, b.SkillPoints);
                checkStoredInt(c, store, b.SaveMasterCutter, b.cuttingEdgeLVL);
                checkStoredInt(c, store, b.SaveUntangled, b.UntangledLVL);
                checkStoredInt(c, store, b.SaveCharisma, b.CharismaLVL);
            }
            if (afterReport) {
                // Either of two states counts as free after the report; any other means the day
                // did not let go of the station.
                c.expect(st->BarStoolStates == barStoolStates::NextActive || st->BarStoolStates == barStoolStates::StartGame,
                         "station " + std::to_string(n) + " left in state " + toString(st->BarStoolStates));
                c.expect(st->barberDayExp == 0, "station " + std::to_string(n) + " kept day experience " + num(st->barberDayExp));
            }
        }
    }
    if (auto* waits = WaitChairManager::GET)
        for (WaitChair* w : waits->waitChairData) {
            if (!w) continue;
            c.expect(w->WC_UpgradeLVL_val >= 0 && w->WC_UpgradeLVL_val <= 4,
                     "waiting chair level out of range: " + std::to_string(w->WC_UpgradeLVL_val));
            // Chair 1 is left out of this comparison, and so is a chair without a save key. The
            // stored number is read as a flag, so any value but 0 means unlocked.
            if (c.compareStore && !w->isUnlockSave.empty() && store.hasKey(w->isUnlockSave) && w->whichChair != 1)
                c.expect((store.getInt(w->isUnlockSave) != 0) == w->isWaitChairUnlocked,
                         "stored " + w->isUnlockSave + " disagrees with the chair");
        }
    const auto customers = engine.scene().findObjectsOfType<Customerbehavior>();
    // Unlike the block below, this holds for each moment, just after loading included, so a call
    // while customers are inside during a day reports them.
    c.expect(customers.empty(), std::to_string(customers.size()) + " customers left in the shop after the day");
    if (afterReport) {
        c.expect(gm->bank == 0, "the bank holds " + num(gm->bank) + " after the day");
        c.expect(gm->TotalCustomersWaiting == 0,
                 std::to_string(gm->TotalCustomersWaiting) + " customers still counted as waiting after the day");
    }
    return c.broken;
}

// If the status text cannot be opened, the first getline fails and both fields keep their 0.
MemoryUse memoryUse() {
    MemoryUse m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        double kb = 0;
        // sscanf returns 1 only on the line that starts with this name, and the space in the
        // format skips the padding before the number. A line with 204800 kB gives 200 MB.
        if (std::sscanf(line.c_str(), "VmRSS: %lf kB", &kb) == 1) m.residentMb = kb / 1024.0;
        if (std::sscanf(line.c_str(), "VmHWM: %lf kB", &kb) == 1) m.peakMb = kb / 1024.0;
    }
    return m;
}

}  // namespace tw
