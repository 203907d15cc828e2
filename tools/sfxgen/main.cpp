// Synthesises every sound of the game into a folder:
//   sfxgen OUTPUT_FOLDER [NAME...]
// With names, only those sounds are made (handy while tuning one of them).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Dsp.h"
#include "GameTheme.h"
#include "SoundEffects.h"
#include "WavWriter.h"

namespace {

constexpr std::string_view kThemeName = "GameTheme";

std::optional<sfxgen::AudioBuffer> render(std::string_view name) {
  if (name == kThemeName) return sfxgen::renderGameTheme();
  return sfxgen::renderEffect(name);
}

// Beside the theme, where its sections begin, so the sound checks can measure each one.
bool writeSections(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "{\"sections\": [";
  bool first = true;
  for (const sfxgen::ThemeSection& s : sfxgen::gameThemeSections()) {
    out << (first ? "" : ", ") << "{\"name\": \"" << s.name << "\", \"start\": " << s.start << "}";
    first = false;
  }
  out << "]}\n";
  return static_cast<bool>(out);
}

double decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -120.0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sfxgen OUTPUT_FOLDER [NAME...]\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }

  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
  if (names.empty()) {
    for (std::string_view n : sfxgen::effectNames()) names.emplace_back(n);
    names.emplace_back(kThemeName);
  }

  auto begin = std::chrono::steady_clock::now();
  for (const std::string& name : names) {
    std::optional<sfxgen::AudioBuffer> audio = render(name);
    if (!audio) {
      std::fprintf(stderr, "sfxgen: no sound is called %s\n", name.c_str());
      return 1;
    }
    std::filesystem::path file = folder / (name + ".wav");
    if (!sfxgen::writeWav(file, *audio)) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
    if (name == kThemeName && !writeSections(folder / (name + ".sections.json"))) {
      std::fprintf(stderr, "sfxgen: cannot write the sections of %s\n", name.c_str());
      return 1;
    }
    std::printf("%-30s %6.2f s  %d ch  peak %6.1f dB  loudness %6.1f dB\n", name.c_str(),
                static_cast<double>(audio->frames()) / sfxgen::kSampleRate, audio->channels(),
                decibels(audio->peak()), decibels(audio->loudness(sfxgen::framesFor(0.1))));
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("sfxgen: %zu sounds in %.2f s\n", names.size(), seconds);
  return 0;
}
