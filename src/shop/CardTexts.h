#pragma once
// What a chair's card was last written from (language table, level, player level, price and the
// player levels its steps need): the card rewrites its labels, faces and pictures only when one
// of these changes, so a frame where nothing moved builds no strings and touches no parts.
#include <array>

namespace tw {

struct CardTexts {
    const void* words = nullptr;
    int level = -1, playerLevel = -1;
    float price = -1;
    std::array<float, 4> requirements{};
    bool operator==(const CardTexts&) const = default;

    // Takes the new values and says whether they differ from the last ones.
    bool changed(const void* w, int lvl, int player, float cost, const std::array<float, 4>& reqs) {
        CardTexts now{w, lvl, player, cost, reqs};
        if (now == *this) return false;
        *this = now;
        return true;
    }
};

}  // namespace tw
