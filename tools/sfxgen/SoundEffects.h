#pragma once
// The game's short sound effects, each made from scratch by its voice: the recipe a record of
// the game's sound list names in its "voice".

#include <optional>
#include <string_view>
#include <vector>

#include "AudioBuffer.h"

namespace sfxgen {

// The voices of the effects, in the order they are written.
const std::vector<std::string_view>& effectVoices();

// Renders an effect in the given voice, finished and levelled; nothing for an unknown voice.
std::optional<AudioBuffer> renderEffect(std::string_view voice);

}  // namespace sfxgen
