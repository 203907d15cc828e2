// Synthesises the sounds of the game into a folder:
//   sfxgen OUTPUT_FOLDER [FILE=VOICE...]
// Each FILE.wav is made in the voice named (the build passes every record of the game's sound
// list this way). A bare VOICE makes VOICE.wav (handy while tuning one); no arguments make
// every voice under its own name.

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

constexpr std::string_view kThemeVoice = "theme";

std::optional<sfxgen::AudioBuffer> render(std::string_view voice) {
  if (voice == kThemeVoice) return sfxgen::renderGameTheme();
  return sfxgen::renderEffect(voice);
}

struct Job {
  std::string file;   // without the .wav
  std::string voice;
};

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

  std::vector<Job> jobs;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    std::size_t eq = arg.find('=');
    if (eq == std::string::npos) jobs.push_back({arg, arg});
    else jobs.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
  }
  if (jobs.empty()) {
    for (std::string_view v : sfxgen::effectVoices()) jobs.push_back({std::string(v), std::string(v)});
    jobs.push_back({std::string(kThemeVoice), std::string(kThemeVoice)});
  }

  auto begin = std::chrono::steady_clock::now();
  for (const Job& job : jobs) {
    const std::string& name = job.file;
    std::optional<sfxgen::AudioBuffer> audio = render(job.voice);
    if (!audio) {
      std::fprintf(stderr, "sfxgen: %s asks for the voice \"%s\", which there is not\n", name.c_str(),
                   job.voice.c_str());
      return 1;
    }
    std::filesystem::path file = folder / (name + ".wav");
    if (!sfxgen::writeWav(file, *audio)) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
    if (job.voice == kThemeVoice && !writeSections(folder / (name + ".sections.json"))) {
      std::fprintf(stderr, "sfxgen: cannot write the sections of %s\n", name.c_str());
      return 1;
    }
    std::printf("%-30s %6.2f s  %d ch  peak %6.1f dB  loudness %6.1f dB\n", name.c_str(),
                static_cast<double>(audio->frames()) / sfxgen::kSampleRate, audio->channels(),
                decibels(audio->peak()), decibels(audio->loudness(sfxgen::framesFor(0.1))));
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("sfxgen: %zu sounds in %.2f s\n", jobs.size(), seconds);
  return 0;
}
