#pragma once
// Writes a buffer as a 16-bit PCM WAV file at the generator's sample rate.

#include <filesystem>

#include "AudioBuffer.h"

namespace sfxgen {

// True when the whole file was written.
bool writeWav(const std::filesystem::path& path, const AudioBuffer& audio);

}  // namespace sfxgen
