#pragma once
// How long every panel slide and fade of the game lasts, in seconds.
namespace tw {

inline constexpr float kPanelSeconds = 0.25f;

}  // namespace tw
