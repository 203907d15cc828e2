// Checks the sound data and the generated sound files by ear proxy: every record has a playable
// file, effects are short, start at once and never clip, and the theme loops without a seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "shop/Tool_Shop.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// A small WAV reader: integer PCM only, which is all the game ships.

struct Wav {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::vector<double>> samples;  // per channel, full scale at +-1

  std::size_t frames() const { return samples.empty() ? 0 : samples[0].size(); }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

struct WavResult {
  std::optional<Wav> wav;
  std::string error;
};

std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

WavResult parseWav(const std::vector<unsigned char>& bytes) {
  auto fail = [](std::string why) { return WavResult{std::nullopt, std::move(why)}; };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a RIFF WAVE file");
  if (static_cast<std::size_t>(le32(bytes.data() + 4)) + 8 > bytes.size()) return fail("RIFF size runs past the end of the file");

  Wav wav;
  int blockAlign = 0;
  bool haveFormat = false;
  const unsigned char* data = nullptr;
  std::size_t dataBytes = 0;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    std::size_t size = le32(chunk + 4);
    if (pos + 8 + size > bytes.size()) return fail("chunk runs past the end of the file");
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return fail("format chunk too short");
      if (le16(body) != 1) return fail("not integer PCM");
      wav.channels = le16(body + 2);
      wav.sampleRate = static_cast<int>(le32(body + 4));
      std::uint32_t byteRate = le32(body + 8);
      blockAlign = le16(body + 12);
      wav.bitsPerSample = le16(body + 14);
      if (wav.channels < 1 || wav.bitsPerSample != 16) return fail("expected 16-bit samples");
      if (blockAlign != wav.channels * 2 || byteRate != static_cast<std::uint32_t>(wav.sampleRate * blockAlign))
        return fail("inconsistent block size or byte rate");
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = body;
      dataBytes = size;
    }
    pos += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFormat) return fail("no format chunk");
  if (data == nullptr) return fail("no data chunk");
  if (dataBytes % static_cast<std::size_t>(blockAlign) != 0) return fail("data is not a whole number of frames");

  std::size_t frames = dataBytes / static_cast<std::size_t>(blockAlign);
  wav.samples.assign(static_cast<std::size_t>(wav.channels), std::vector<double>(frames));
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < wav.channels; ++c) {
      auto raw = static_cast<std::int16_t>(le16(data + i * static_cast<std::size_t>(blockAlign) + static_cast<std::size_t>(c) * 2));
      wav.samples[static_cast<std::size_t>(c)][i] = raw / 32768.0;
    }
  return {std::move(wav), ""};
}

WavResult readWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot open " + path.string()};
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parseWav(bytes);
}

// ---------------------------------------------------------------------------------------------
// Measurements.

constexpr double kClipLevel = 0.89;  // about -1 dB of full scale

double peakOf(const Wav& w) {
  double p = 0.0;
  for (const auto& ch : w.samples)
    for (double s : ch) p = std::max(p, std::fabs(s));
  return p;
}

double rmsOf(const Wav& w, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  std::size_t count = 0;
  for (const auto& ch : w.samples)
    for (std::size_t i = begin; i < end && i < ch.size(); ++i, ++count) sum += ch[i] * ch[i];
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// The loudest RMS over any window of `window` frames, stepping by a quarter window.
double loudestWindow(const Wav& w, std::size_t window) {
  std::size_t n = w.frames();
  window = std::min(window, n);
  double best = 0.0;
  for (std::size_t start = 0; start + window <= n; start += std::max<std::size_t>(1, window / 4))
    best = std::max(best, rmsOf(w, start, start + window));
  return best;
}

std::size_t framesOf(const Wav& w, double seconds) {
  return static_cast<std::size_t>(seconds * w.sampleRate);
}

double dB(double ratio) { return 20.0 * std::log10(ratio); }

// ---------------------------------------------------------------------------------------------
// The sound data.

struct SoundRecord {
  std::string group;  // "effects" or "music"
  std::string name;
  std::string file;
  double volume = 0.0;
  bool loop = false;
};

struct SoundData {
  std::vector<SoundRecord> records;
  std::string error;

  // The record the game plays for a name: the first one that carries it.
  const SoundRecord* find(const std::string& name) const {
    for (const SoundRecord& r : records)
      if (r.name == name) return &r;
    return nullptr;
  }
};

const SoundData& soundData() {
  static const SoundData data = [] {
    SoundData d;
    fs::path path = fs::path(TW_ASSET_DIR) / "data" / "sounds.json";
    std::ifstream in(path);
    if (!in) {
      d.error = "cannot open " + path.string();
      return d;
    }
    try {
      nlohmann::json j = nlohmann::json::parse(in);
      for (const char* group : {"effects", "music"})
        for (const auto& r : j.at(group))
          d.records.push_back({group, r.at("name").get<std::string>(), r.at("file").get<std::string>(),
                               r.at("volume").get<double>(), r.at("loop").get<bool>()});
    } catch (const std::exception& e) {
      d.error = path.string() + ": " + e.what();
    }
    return d;
  }();
  return data;
}

fs::path soundFile(const SoundRecord& r) { return fs::path(TW_GENERATED_DIR) / "sounds" / r.file; }

// Each file is read once however many tests look at it; the theme alone is several megabytes.
const WavResult& loadSound(const SoundRecord& r) {
  static std::map<std::string, WavResult> cache;
  auto it = cache.find(r.file);
  if (it == cache.end()) it = cache.emplace(r.file, readWav(soundFile(r))).first;
  return it->second;
}

// A tool's working sound is the tool's name with this after it, as the station plays it.
const std::string kWorkSuffix = "_work_sfx";

bool isToolSound(const SoundRecord& r) {
  return r.name.size() > kWorkSuffix.size() && r.name.compare(r.name.size() - kWorkSuffix.size(), kWorkSuffix.size(), kWorkSuffix) == 0;
}

// The sound list's effects that the interface and the shop play by name, and the tools' sounds.
std::vector<SoundRecord> effectRecords(bool tools) {
  std::vector<SoundRecord> out;
  for (const SoundRecord& r : soundData().records)
    if (r.group == "effects" && isToolSound(r) == tools) out.push_back(r);
  return out;
}

// The theme: the one record of the music list.
const SoundRecord* themeRecord() {
  const SoundRecord* theme = nullptr;
  for (const SoundRecord& r : soundData().records)
    if (r.group == "music") {
      if (theme) return nullptr;
      theme = &r;
    }
  return theme;
}

// Failure messages name the sound rather than dumping its fields.
void PrintTo(const SoundRecord& r, std::ostream* os) { *os << r.name; }

// The names the game's code plays: effects as "..._sfx" texts, music through a player's
// Play("..."), and each tool's working sound.
std::map<std::string, std::string> soundsTheGamePlays(std::string& error) {
  std::map<std::string, std::string> played;  // name -> list it belongs in
  fs::path src = fs::path(TW_TEST_DIR) / ".." / "src";
  std::error_code ec;
  const std::regex effect("\"([A-Za-z][A-Za-z0-9_]*_sfx)\""), music("Play\\(\"([A-Za-z][A-Za-z0-9_]*)\"\\)");
  for (const auto& entry : fs::recursive_directory_iterator(src, ec)) {
    std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), effect), end; m != end; ++m) played[(*m)[1]] = "effects";
    for (std::sregex_iterator m(text.begin(), text.end(), music), end; m != end; ++m) {
      std::string name = (*m)[1];
      if (!played.count(name)) played[name] = "music";
    }
  }
  if (ec) error = src.string() + ": " + ec.message();
  for (int k = 0; k <= static_cast<int>(tw::WhichTool::ElectricTrimmer); ++k) {
    std::string tool = tw::toolName(static_cast<tw::WhichTool>(k));
    if (!tool.empty()) played[tool + kWorkSuffix] = "effects";
  }
  return played;
}

// Level as heard: the record's volume times the sound's own loudness (its loudest 100 ms for an
// effect, its average for the theme, which plays all the time).
double heardLevel(const SoundRecord& r, const Wav& w) {
  bool music = r.group == "music";
  return r.volume * (music ? rmsOf(w, 0, w.frames()) : loudestWindow(w, framesOf(w, 0.1)));
}

// Loudness as the ear sums it, over 400 ms: a long sound at the same level as a short one seems
// louder, which is why a door humming for a second wore on the ear more than a click.
// A sound shorter than the window counts with silence after it.
double sustainedLevel(const SoundRecord& r, const Wav& w) {
  std::size_t window = framesOf(w, 0.4);
  double level = loudestWindow(w, window);
  if (w.frames() < window) level *= std::sqrt(static_cast<double>(w.frames()) / static_cast<double>(window));
  return r.volume * level;
}

// ---------------------------------------------------------------------------------------------

TEST(WavReader, ReadsAroundOtherChunksAndRejectsBrokenFiles) {
  // A stereo file of three frames behind an odd-sized extra chunk (with its pad byte).
  auto build = [](std::uint32_t dataSizeField, std::size_t dataBytesWritten) {
    std::vector<unsigned char> b;
    auto tag = [&](const char* t) { for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(t[k])); };
    auto u32 = [&](std::uint32_t v) { for (int s = 0; s < 32; s += 8) b.push_back(static_cast<unsigned char>(v >> s)); };
    auto u16 = [&](std::uint16_t v) { b.push_back(static_cast<unsigned char>(v)); b.push_back(static_cast<unsigned char>(v >> 8)); };
    tag("RIFF"); u32(0); tag("WAVE");
    tag("LIST"); u32(3); tag("abc");  // three bytes of text and the pad byte
    tag("fmt "); u32(16); u16(1); u16(2); u32(44100); u32(44100 * 4); u16(4); u16(16);
    tag("data"); u32(dataSizeField);
    const std::int16_t samples[] = {16384, -16384, 32767, -32768, 0, 8192};
    for (std::size_t i = 0; i < dataBytesWritten / 2; ++i) u16(static_cast<std::uint16_t>(samples[i]));
    std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int s = 0; s < 4; ++s) b[4 + static_cast<std::size_t>(s)] = static_cast<unsigned char>(riff >> (8 * s));
    return b;
  };

  WavResult good = parseWav(build(12, 12));
  ASSERT_TRUE(good.wav) << good.error;
  EXPECT_EQ(good.wav->channels, 2);
  EXPECT_EQ(good.wav->sampleRate, 44100);
  ASSERT_EQ(good.wav->frames(), 3u);
  EXPECT_DOUBLE_EQ(good.wav->samples[0][0], 0.5);
  EXPECT_DOUBLE_EQ(good.wav->samples[1][0], -0.5);
  EXPECT_DOUBLE_EQ(good.wav->samples[1][1], -1.0);
  EXPECT_DOUBLE_EQ(good.wav->samples[1][2], 0.25);

  struct Broken {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<unsigned char> notWave = build(12, 12);
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  const Broken kBroken[] = {
      {"data chunk longer than the file", build(16, 12)},
      {"half a frame of data", build(10, 10)},
      {"not a WAVE file", notWave},
      {"empty file", {}},
  };
  for (const Broken& b : kBroken) EXPECT_FALSE(parseWav(b.bytes).wav) << b.what;
}

TEST(SoundData, EverySoundTheGamePlaysHasOneRecordInTheRightList) {
  const SoundData& data = soundData();
  ASSERT_TRUE(data.error.empty()) << data.error;
  std::string error;
  std::map<std::string, std::string> played = soundsTheGamePlays(error);
  ASSERT_TRUE(error.empty()) << error;
  // The shop's interface, its doors, its tools and its theme at least.
  ASSERT_GE(played.size(), 15u);
  for (const auto& [name, group] : played) {
    SCOPED_TRACE(name);
    const SoundRecord* r = data.find(name);
    ASSERT_NE(r, nullptr) << "the game plays it, but the sound list has no record";
    EXPECT_EQ(r->group, group);
    EXPECT_GT(r->volume, 0.0);
    EXPECT_LE(r->volume, 1.0);
    // Only the theme repeats; a looping effect would never stop.
    EXPECT_EQ(r->loop, group == "music");
    // A second record with the same name could never be heard, so it is surely a mistake.
    EXPECT_EQ(std::count_if(data.records.begin(), data.records.end(), [&](const SoundRecord& o) { return o.name == name; }), 1);
  }
  // And nothing is made and shipped that nothing plays.
  for (const SoundRecord& r : data.records) EXPECT_TRUE(played.count(r.name)) << r.name << " is never played";
  EXPECT_NE(themeRecord(), nullptr) << "the music list holds one theme";
}

TEST(SoundData, EveryRecordHasAFileThatIsAValidWav) {
  const SoundData& data = soundData();
  ASSERT_TRUE(data.error.empty()) << data.error;
  ASSERT_FALSE(data.records.empty());
  for (const SoundRecord& r : data.records) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(fs::exists(soundFile(r))) << soundFile(r);
    const WavResult& result = loadSound(r);
    ASSERT_TRUE(result.wav) << result.error;
    EXPECT_EQ(result.wav->sampleRate, 44100);
    EXPECT_LE(result.wav->channels, 2);
    EXPECT_GT(result.wav->frames(), 0u);
  }
}

TEST(SoundData, EffectsStandAboveTheThemeAndBigMomentsAboveSmallOnes) {
  const SoundData& data = soundData();
  ASSERT_TRUE(data.error.empty()) << data.error;
  auto level = [&](const char* name) {
    const SoundRecord* r = data.find(name);
    if (r == nullptr) return std::optional<double>();
    const WavResult& w = loadSound(*r);
    if (!w.wav) return std::optional<double>();
    return std::optional<double>(heardLevel(*r, *w.wav));
  };

  ASSERT_NE(themeRecord(), nullptr);
  std::optional<double> theme = level(themeRecord()->name.c_str());
  ASSERT_TRUE(theme);
  for (const SoundRecord& e : effectRecords(false)) {
    std::optional<double> effect = level(e.name.c_str());
    ASSERT_TRUE(effect) << e.name;
    // Every effect must cut through the music playing under it.
    EXPECT_GT(dB(*effect / *theme), 3.0) << e.name;
  }

  // Rewards and fanfares are the big moments; interface taps and the doors happen all day long
  // and must not shout.
  struct Pair {
    const char* louder;
    const char* quieter;
  };
  const Pair kOrder[] = {
      {"cash_sfx", "click_sfx"},          {"cash_sfx", "slidingGlassDoorOpening_sfx"},
      {"cash_sfx", "storeDoorChime_sfx"}, {"play_sfx", "click_sfx"},
      {"play_sfx", "slidingGlassDoorOpening_sfx"}, {"openGame_sfx", "back_sfx"},
      {"openGame_sfx", "storeDoorChime_sfx"},      {"purchaseSkill_sfx", "swoosh_sfx"},
  };
  for (const Pair& p : kOrder) {
    std::optional<double> a = level(p.louder), b = level(p.quieter);
    ASSERT_TRUE(a && b) << p.louder << " / " << p.quieter;
    EXPECT_GT(*a, *b) << p.louder << " should sound louder than " << p.quieter;
  }

  // Levelled alike, the effects differ only as much as the volumes make them.
  double lo = 1e9, hi = 0.0;
  for (const SoundRecord& e : effectRecords(false)) {
    const SoundRecord* r = &e;
    const WavResult& w = loadSound(*r);
    ASSERT_TRUE(w.wav);
    double own = loudestWindow(*w.wav, framesOf(*w.wav, 0.1));
    lo = std::min(lo, own);
    hi = std::max(hi, own);
  }
  EXPECT_LT(dB(hi / lo), 9.0);
}

class EffectSound : public ::testing::TestWithParam<SoundRecord> {
 protected:
  const Wav* load() {
    const SoundData& data = soundData();
    if (!data.error.empty()) {
      ADD_FAILURE() << data.error;
      return nullptr;
    }
    const SoundRecord* r = data.find(GetParam().name);
    if (r == nullptr) {
      ADD_FAILURE() << "no record for " << GetParam().name;
      return nullptr;
    }
    const WavResult& w = loadSound(*r);
    if (!w.wav) ADD_FAILURE() << r->file << ": " << w.error;
    return w.wav ? &*w.wav : nullptr;
  }
};

TEST_P(EffectSound, IsShortAndAudible) {
  const Wav* w = load();
  ASSERT_NE(w, nullptr);
  EXPECT_GT(w->seconds(), 0.05);
  EXPECT_LT(w->seconds(), 3.0);
  // Loudest 50 ms above -26 dB of full scale: clearly there, not a whisper.
  EXPECT_GT(loudestWindow(*w, framesOf(*w, 0.05)), 0.05);
}

TEST_P(EffectSound, StartsAtOnceFromSilenceAndEndsInSilence) {
  const Wav* w = load();
  ASSERT_NE(w, nullptr);
  double peak = peakOf(*w);
  ASSERT_GT(peak, 0.0);
  // An effect answers a tap: it must be sounding within 20 ms.
  std::size_t onset = w->frames();
  for (const auto& ch : w->samples)
    for (std::size_t i = 0; i < ch.size(); ++i)
      if (std::fabs(ch[i]) > 0.1 * peak) {
        onset = std::min(onset, i);
        break;
      }
  EXPECT_LT(static_cast<double>(onset) / w->sampleRate, 0.02);
  // A first or last sample far from zero is a click when the sound starts or stops.
  std::size_t tail = framesOf(*w, 0.005);
  for (const auto& ch : w->samples) {
    EXPECT_LT(std::fabs(ch.front()), 0.01);
    double endPeak = 0.0;
    for (std::size_t i = ch.size() - tail; i < ch.size(); ++i) endPeak = std::max(endPeak, std::fabs(ch[i]));
    EXPECT_LT(endPeak, 0.02 * peak);
  }
}

TEST_P(EffectSound, NeverClipsAndHasNoOffset) {
  const Wav* w = load();
  ASSERT_NE(w, nullptr);
  EXPECT_LT(peakOf(*w), kClipLevel);
  for (const auto& ch : w->samples) {
    double mean = 0.0;
    for (double s : ch) mean += s;
    EXPECT_LT(std::fabs(mean / static_cast<double>(ch.size())), 0.003);
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EffectSound, ::testing::ValuesIn(effectRecords(false)),
                         [](const ::testing::TestParamInfo<SoundRecord>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(ToolSounds, EffectSound, ::testing::ValuesIn(effectRecords(true)),
                         [](const ::testing::TestParamInfo<SoundRecord>& info) { return info.param.name; });

// The mix, as a table printed with every run, and the rules it keeps: the sounds heard every
// few seconds all day (the doors, the tools at work) never stand out above an interface click.
TEST(SoundMix, FrequentSoundsStayBeneathAClick) {
  const SoundData& data = soundData();
  ASSERT_TRUE(data.error.empty()) << data.error;
  struct Level {
    double heard = 0, sustained = 0;
  };
  std::map<std::string, Level> levels;
  std::vector<SoundRecord> all = effectRecords(false);
  for (const SoundRecord& r : effectRecords(true)) all.push_back(r);
  std::printf("%-28s %6s %12s %14s\n", "sound", "volume", "heard 100ms", "sustained 400ms");
  for (const SoundRecord& e : all) {
    const SoundRecord* r = &e;
    const WavResult& w = loadSound(*r);
    ASSERT_TRUE(w.wav) << e.name << ": " << w.error;
    Level l{heardLevel(*r, *w.wav), sustainedLevel(*r, *w.wav)};
    levels[e.name] = l;
    std::printf("%-28s %6.2f %9.1f dB %11.1f dB\n", e.name.c_str(), r->volume, dB(l.heard), dB(l.sustained));
  }
  const SoundRecord* theme = themeRecord();
  ASSERT_NE(theme, nullptr);
  const WavResult& tw = loadSound(*theme);
  ASSERT_TRUE(tw.wav);
  double music = heardLevel(*theme, *tw.wav);
  std::printf("%-28s %6.2f %9.1f dB (average)\n", theme->name.c_str(), theme->volume, dB(music));

  const Level click = levels["click_sfx"];
  for (const char* door : {"slidingGlassDoorOpening_sfx", "storeDoorChime_sfx"}) {
    EXPECT_LE(levels[door].sustained, click.sustained) << door << " wears on the ear more than a click";
    EXPECT_LE(levels[door].heard, click.heard) << door << " is louder than a click";
  }
  // A tool at work is heard under every named effect, and still above the music's own level
  // less 6 dB, so it is there when the player listens for it.
  double quietestEffect = 1e9;
  for (const SoundRecord& e : effectRecords(false)) quietestEffect = std::min(quietestEffect, levels[e.name].heard);
  for (const SoundRecord& e : effectRecords(true)) {
    EXPECT_LT(levels[e.name].heard, quietestEffect) << e.name;
    EXPECT_LE(levels[e.name].sustained, click.sustained) << e.name;
    EXPECT_GT(dB(levels[e.name].heard / music), -6.0) << e.name << " is lost under the music";
  }
}

class GameThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const SoundData& data = soundData();
    ASSERT_TRUE(data.error.empty()) << data.error;
    const SoundRecord* r = themeRecord();
    ASSERT_NE(r, nullptr);
    const WavResult& result = loadSound(*r);
    ASSERT_TRUE(result.wav) << result.error;
    wav = &*result.wav;
  }
  const Wav* wav = nullptr;
};

TEST_F(GameThemeTest, IsALongStereoLoopThatNeverClips) {
  EXPECT_EQ(wav->channels, 2);
  // Long enough that a 200-second day hears it fewer than twice.
  EXPECT_GE(wav->seconds(), 120.0);
  EXPECT_LT(peakOf(*wav), kClipLevel);
  for (const auto& ch : wav->samples) {
    double mean = 0.0;
    for (double s : ch) mean += s;
    EXPECT_LT(std::fabs(mean / static_cast<double>(ch.size())), 0.002);
  }
}

// Where the sections begin, as the generator wrote them beside the theme.
std::vector<double> themeSectionStarts(std::string& error) {
  const SoundRecord* theme = themeRecord();
  if (!theme) {
    error = "no theme in the sound list";
    return {};
  }
  fs::path path = fs::path(TW_GENERATED_DIR) / "sounds" / (fs::path(theme->file).stem().string() + ".sections.json");
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path.string();
    return {};
  }
  std::vector<double> starts;
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    for (const auto& s : j.at("sections")) starts.push_back(s.at("start").get<double>());
  } catch (const std::exception& e) {
    error = path.string() + ": " + e.what();
  }
  return starts;
}

TEST_F(GameThemeTest, HasDistinctSectionsOfEvenLoudness) {
  std::string error;
  std::vector<double> starts = themeSectionStarts(error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(starts.size(), 4u);
  EXPECT_DOUBLE_EQ(starts.front(), 0.0);
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    std::size_t b = framesOf(*wav, starts[i]);
    std::size_t e = i + 1 < starts.size() ? framesOf(*wav, starts[i + 1]) : wav->frames();
    ASSERT_LT(b, e) << "section " << i;
    spans.emplace_back(b, e);
  }
  // Each section is loud enough to carry the shop and none jumps out: a quiet lull may sit a
  // few decibels under the rest, not fall away.
  double whole = rmsOf(*wav, 0, wav->frames());
  std::printf("theme: %.1f s, average %.1f dB\n", wav->seconds(), dB(whole));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    double level = rmsOf(*wav, spans[i].first, spans[i].second);
    std::printf("  section %zu at %5.1f s: %6.1f dB (%+.1f)\n", i, starts[i], dB(level), dB(level / whole));
    EXPECT_GT(dB(level / whole), -5.0) << "section " << i;
    EXPECT_LT(dB(level / whole), 3.0) << "section " << i;
  }
  // No section is a copy of another: the sample-by-sample likeness of any two sections (over
  // the shorter length, both channels summed) stays well below that of a repeat.
  std::vector<double> m(wav->frames(), 0.0);
  for (const auto& ch : wav->samples)
    for (std::size_t k = 0; k < ch.size(); ++k) m[k] += ch[k];
  for (std::size_t a = 0; a < spans.size(); ++a)
    for (std::size_t b = a + 1; b < spans.size(); ++b) {
      std::size_t n = std::min(spans[a].second - spans[a].first, spans[b].second - spans[b].first);
      double ab = 0, aa = 0, bb = 0;
      for (std::size_t k = 0; k < n; ++k) {
        double x = m[spans[a].first + k], y = m[spans[b].first + k];
        ab += x * y;
        aa += x * x;
        bb += y * y;
      }
      double likeness = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
      EXPECT_LT(likeness, 0.8) << "sections " << a << " and " << b << " sound the same";
    }
}

TEST_F(GameThemeTest, FirstStartDoesNotTick) {
  // The first time the theme plays it starts from silence, so its opening sample must be near 0.
  for (const auto& ch : wav->samples) EXPECT_LT(std::fabs(ch.front()), 0.02);
}

TEST_F(GameThemeTest, KeepsPlayingThroughoutWithoutGaps) {
  // Any second of the theme has music in it: no dropout, no silent bar, no fade.
  double whole = rmsOf(*wav, 0, wav->frames());
  ASSERT_GT(whole, 0.03);
  std::size_t second = framesOf(*wav, 1.0);
  for (std::size_t start = 0; start + second <= wav->frames(); start += second / 2)
    EXPECT_GT(rmsOf(*wav, start, start + second), 0.4 * whole) << "around " << start / wav->sampleRate << " s";
}

TEST_F(GameThemeTest, LastSampleFlowsIntoTheFirst) {
  for (std::size_t c = 0; c < wav->samples.size(); ++c) {
    const auto& ch = wav->samples[c];
    std::vector<double> steps;
    steps.reserve(ch.size());
    for (std::size_t i = 0; i + 1 < ch.size(); ++i) steps.push_back(std::fabs(ch[i + 1] - ch[i]));
    auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    double seamStep = std::fabs(ch.front() - ch.back());
    std::printf("theme seam, channel %zu: step %.4f against %.4f for the loudest 1%% of steps\n", c, seamStep, *p99);
    EXPECT_LE(seamStep, *p99) << "channel " << c << ": the jump at the loop point is a click";
  }
}

TEST_F(GameThemeTest, NoDipOrBumpInLoudnessAtTheLoopPoint) {
  // The 100 ms either side of the loop point, against how much neighbouring windows differ
  // anywhere else in the theme and how much the theme changes where one section hands over to
  // the next (a new section opens on a downbeat, so some lift is the music's own): a fade-out or
  // a cut-off tail shows up as an outlier here.
  std::string error;
  std::vector<double> starts = themeSectionStarts(error);
  ASSERT_TRUE(error.empty()) << error;
  std::size_t w = framesOf(*wav, 0.1);
  std::size_t n = wav->frames();
  double before = rmsOf(*wav, n - w, n), after = rmsOf(*wav, 0, w);
  ASSERT_GT(before, 0.0);
  ASSERT_GT(after, 0.0);
  std::vector<double> jumps;
  for (std::size_t start = w; start + w <= n; start += w)
    jumps.push_back(std::fabs(dB(rmsOf(*wav, start, start + w) / rmsOf(*wav, start - w, start))));
  std::sort(jumps.begin(), jumps.end());
  double typical = jumps[jumps.size() * 9 / 10];
  double handover = 0.0;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    std::size_t at = framesOf(*wav, starts[i]);
    if (at < w || at + w > n) continue;
    handover = std::max(handover, std::fabs(dB(rmsOf(*wav, at, at + w) / rmsOf(*wav, at - w, at))));
  }
  std::printf("theme seam: %.1f dB before, %.1f dB after (%+.1f); neighbouring windows differ by up to %.1f, "
              "section changes by up to %.1f\n",
              dB(before), dB(after), dB(after / before), typical, handover);
  EXPECT_LE(std::fabs(dB(after / before)), std::max({typical, handover, 3.0}));
  double whole = rmsOf(*wav, 0, n);
  EXPECT_GT(before, 0.5 * whole);
  EXPECT_GT(after, 0.5 * whole);
}

}  // namespace
