#pragma once
// The background theme: a light, cheerful loop for the shop.

#include <string>
#include <vector>

#include "AudioBuffer.h"

namespace sfxgen {

// Renders the whole loop, stereo. Its length is a whole number of bars and everything that
// rings past the end is already folded back into the start, so it repeats without a seam.
AudioBuffer renderGameTheme();

// Where each section of the theme begins, in seconds from the start of the loop.
struct ThemeSection {
  std::string name;
  double start;
};
std::vector<ThemeSection> gameThemeSections();

}  // namespace sfxgen
