#pragma once
// The price ladder shared by waiting-chair and tool upgrades: 500 Zar up to a requirement of
// level 5, then 250 more for every further five levels up to 45.
#include <optional>

namespace tw {

// The price of an upgrade whose player-level requirement is `requirement`; none above 45,
// where the item keeps the price it had.
inline std::optional<float> upgradePrice(float requirement) {
    if (requirement <= 5) return 500.0f;
    for (int band = 1; band <= 8; ++band)
        if (requirement <= 5.0f + 5.0f * static_cast<float>(band)) return 500.0f + 250.0f * static_cast<float>(band);
    return std::nullopt;
}

}  // namespace tw
