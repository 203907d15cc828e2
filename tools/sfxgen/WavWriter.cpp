/*
 * Builds a whole 16-bit PCM WAV image in memory, then writes it out in one call. The put helpers
 * append to one byte vector, so the order of calls is the file layout.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "Dsp.h"

namespace sfxgen {

namespace {

// WAV is little-endian whatever the machine, so every field is written byte by byte.
void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// Takes exactly four characters and no terminator, hence the trailing space in "fmt ".
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool writeWav(const std::filesystem::path& path, const AudioBuffer& audio) {
  const auto channels = static_cast<std::uint16_t>(audio.channels());
  const auto frames = static_cast<std::uint32_t>(audio.frames());
  const std::uint32_t dataBytes = frames * channels * 2u;

  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  putTag(bytes, "RIFF");
  // Counts the bytes after this field: the 44-byte header less the 8 up to here, plus the samples.
  put32(bytes, 36 + dataBytes);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  put32(bytes, 16);
  put16(bytes, 1);  // integer PCM
  put16(bytes, channels);
  put32(bytes, kSampleRate);
  put32(bytes, kSampleRate * channels * 2u);
  put16(bytes, static_cast<std::uint16_t>(channels * 2u));
  put16(bytes, 16);
  putTag(bytes, "data");
  put32(bytes, dataBytes);
  // Frames outside, channels inside: WAV interleaves the channels of each frame.
  for (std::uint32_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      // Clamped before scaling, since 1.5 would become 49151, past the 16-bit limit of 32767, and
      // wrap to a negative sample.
      double v = std::clamp(static_cast<double>(audio.channel(c)[i]), -1.0, 1.0);
      auto s = static_cast<std::int16_t>(std::lround(v * 32767.0));
      put16(bytes, static_cast<std::uint16_t>(s));
    }
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace sfxgen
