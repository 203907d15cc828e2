#pragma once
// The game's short sound effects, each made from scratch by name.

#include <optional>
#include <string_view>
#include <vector>

#include "AudioBuffer.h"

namespace sfxgen {

// The effects in the order they are written.
const std::vector<std::string_view>& effectNames();

// Renders the named effect, finished and levelled; nothing for an unknown name.
std::optional<AudioBuffer> renderEffect(std::string_view name);

}  // namespace sfxgen
