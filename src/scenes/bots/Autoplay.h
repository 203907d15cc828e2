#pragma once
// The autoplay run: plays whole days of the "Shop" scene through its buttons as a player
// would, spends the money between days on whatever the shop offers, checks the game's rules
// after every day, and prints a line per day and a summary. The same seed gives the same run.
#include <cstdint>
#include <iosfwd>

namespace tw {

class Engine;

// Plays `days` days on the loaded "Shop" scene. Returns 0 when every rule held and no day got
// stuck, 1 otherwise.
int runAutoplay(Engine& engine, int days, uint32_t seed, std::ostream& out);

}  // namespace tw
