#pragma once
// The ranges a stored number is brought into when it is loaded. A hand-edited or damaged store
// can hold any value; these bounds lie far beyond what years of play reach, and well inside
// what the sums and products made of them (a level times 73, a day plus one, a count plus a
// day's customers) can hold without overflowing.
namespace tw::ranges {

// A stored day counter is held at most here on load, and play counts on from it up to
// kMaxCountedDay: a held counter still advances by one each day, for longer than anyone plays.
inline constexpr int kMaxDay = 1'000'000'000;
inline constexpr int kMaxCountedDay = 2'147'483'647;
// Player and barber levels; a level is always at least 1.
inline constexpr int kMaxLevel = 100'000;
// Experience towards the next level, of the player and of each barber.
inline constexpr float kMaxExperience = 1.0e9f;
// A barber's unspent and spent skill points, each.
inline constexpr int kMaxSkillPoints = kMaxLevel;
// Customers counted in the shop grade over all days.
inline constexpr int kMaxGradedCustomers = 1'000'000'000;

}  // namespace tw::ranges
