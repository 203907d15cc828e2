#pragma once
// The monkey run: random taps on the buttons a player can press, clicks at random points and
// the back key, with random waits, on one data folder across restarts of the game. It checks
// the game's rules at every quiet moment and reports any state that no offered button leaves.
#include <cstdint>
#include <iosfwd>

namespace tw {

struct EngineOptions;

// Runs `events` events from `seed`, starting the game afresh (same data folder) whenever it
// quits and every few thousand events; with `intro`, every start goes through the intro as a
// player's does. Returns 0 when every rule held and nothing got stuck.
int runMonkey(const EngineOptions& options, uint32_t seed, long events, std::ostream& out, bool intro = false);

}  // namespace tw
