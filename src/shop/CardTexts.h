#pragma once
// What a shop card's texts were last written from (language table, level, player level, price):
// the card rewrites its labels only when one of these changes, so an open page builds no strings
// in a frame where nothing moved.

namespace tw {

struct CardTexts {
    const void* words = nullptr;
    int level = -1, playerLevel = -1;
    float price = -1;
    bool operator==(const CardTexts&) const = default;

    // Takes the new values and says whether they differ from the last ones.
    bool changed(const void* w, int lvl, int player, float cost) {
        CardTexts now{w, lvl, player, cost};
        if (now == *this) return false;
        *this = now;
        return true;
    }
};

}  // namespace tw
