#pragma once
// What must hold in the shop at any quiet moment (between days, on the main menu), checked by
// the autoplay and monkey runs: money whole and finite, levels and experience in range, no
// customer, station or panel left over from the day, and every stored value equal to what
// the game holds.
#include <string>
#include <vector>

namespace tw {

class Engine;

// When the rules are checked. Between days (the upgrade shop or the main menu) no customer is
// inside and the barbers' values are stored; after a day closed through its report the
// stations are also free, the bank empty and nobody counted as waiting. (A day abandoned from
// the pause panel leaves the stations to the next day's opening, which resets them.)
// Just after loading, a value the game has brought back into range is stored as it was
// until the next save writes it, so only ranges are checked then.
enum class CheckMoment { JustLoaded, BetweenDays, AfterReport };

// The broken rules, one line each; empty when everything holds.
std::vector<std::string> checkShopInvariants(Engine& engine, CheckMoment moment);

// Resident and peak memory of the process in megabytes (0 where it cannot be read).
struct MemoryUse {
    double residentMb = 0;
    double peakMb = 0;
};
MemoryUse memoryUse();

}  // namespace tw
