#include "GameTheme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Dsp.h"
#include "Room.h"
#include "Voices.h"

namespace sfxgen {

namespace {

// 120 beats a minute makes a beat exactly 22050 samples, so every bar line falls on a whole
// sample. The theme is eight sections of eight bars (two minutes and eight seconds): four tunes,
// each heard twice in a different dress, so a whole day in the shop hears it fewer than twice.
constexpr double kBeatSeconds = 0.5;
constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerSection = 8;
constexpr double kSectionBeats = kBarsPerSection * kBeatsPerBar;

double at(double beat) { return beat * kBeatSeconds; }

using Voicing = std::array<int, 4>;

struct Chord {
  double beat;
  double beats;
  int root;  // bass note
  Voicing voicing;
  int section;
};

struct Note {
  double beat;
  double beats;
  int note;
  int section = 0;
};

// Close voicings around middle C that move by small steps from one chord to the next.
constexpr Voicing kCmaj7 = {60, 64, 67, 71};
constexpr Voicing kAm7 = {57, 60, 64, 67};
constexpr Voicing kDm7 = {57, 60, 62, 65};
constexpr Voicing kG7 = {55, 59, 62, 65};
constexpr Voicing kG7sus4 = {55, 60, 62, 65};
constexpr Voicing kFmaj7 = {53, 57, 60, 64};
constexpr Voicing kG6 = {55, 59, 62, 64};
constexpr Voicing kEm7 = {52, 55, 59, 62};
constexpr Voicing kA7 = {55, 61, 64, 67};
constexpr Voicing kBbmaj7 = {53, 57, 58, 62};
constexpr Voicing kFm6 = {53, 56, 60, 62};

constexpr int kC = 36, kD = 38, kE = 40, kF = 41, kG = 43, kA = 45, kBb = 46;

struct Step {
  double beats;
  int root;
  Voicing voicing;
};

// The four tunes. Every one ends on a G7 that leads into whatever follows, the loop's start
// included.
enum class Tune { Home, Climb, Lull, Lift };

// Home: a bright turnaround, answered by a lift to F and a suspended G.
const std::vector<Step> kHomeChords = {
    {4, kC, kCmaj7}, {4, kA, kAm7}, {4, kD, kDm7},   {4, kG, kG7},
    {4, kC, kCmaj7}, {4, kA, kAm7}, {4, kF, kFmaj7}, {2, kG, kG7sus4}, {2, kG, kG7}};
// Climb: from F through G to the relative minor, and a secondary dominant (A7) pulling into
// the last two-chord bar.
const std::vector<Step> kClimbChords = {
    {4, kF, kFmaj7}, {4, kG, kG6}, {4, kE, kEm7},   {4, kA, kAm7},
    {4, kD, kDm7},   {4, kG, kG7}, {2, kC, kCmaj7}, {2, kA, kA7}, {2, kD, kDm7}, {2, kG, kG7}};
// Lull: the quiet hour after lunch, in the minor with a borrowed B flat.
const std::vector<Step> kLullChords = {
    {4, kA, kAm7}, {4, kE, kEm7}, {4, kF, kFmaj7},   {4, kC, kCmaj7},
    {4, kD, kDm7}, {4, kA, kAm7}, {4, kBb, kBbmaj7}, {2, kG, kG7sus4}, {2, kG, kG7}};
// Lift: a busier bridge with a darker minor-six turn before the home stretch.
const std::vector<Step> kLiftChords = {
    {4, kF, kFmaj7}, {4, kF, kFm6}, {4, kE, kEm7}, {4, kA, kA7},
    {4, kD, kDm7},   {4, kG, kG7},  {2, kE, kEm7}, {2, kA, kA7}, {2, kD, kDm7}, {2, kG, kG7}};

// Notes one after another from `beat`; a note of -1 is a rest.
void phrase(std::vector<Note>& out, double beat, std::initializer_list<std::pair<int, double>> notes) {
  for (const auto& [note, beats] : notes) {
    if (note >= 0) out.push_back({beat, beats, note});
    beat += beats;
  }
}

std::vector<Note> tuneMelody(Tune tune) {
  std::vector<Note> m;
  switch (tune) {
    case Tune::Home:
      // A call around G and E, an answer that settles on D over the G7; then the same call
      // reaching higher, and a landing on G.
      phrase(m, 0, {{79, 1}, {76, 0.5}, {79, 0.5}, {81, 1}, {79, 1}});
      phrase(m, 4, {{76, 1.5}, {74, 0.5}, {72, 1}, {76, 1}});
      phrase(m, 8, {{77, 1}, {81, 0.5}, {79, 0.5}, {77, 1}, {76, 0.5}, {74, 0.5}});
      phrase(m, 12, {{74, 2}, {-1, 1}, {71, 0.5}, {74, 0.5}});
      phrase(m, 16, {{79, 1}, {76, 0.5}, {79, 0.5}, {84, 1}, {83, 1}});
      phrase(m, 20, {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}});
      phrase(m, 24, {{77, 0.5}, {76, 0.5}, {77, 0.5}, {81, 0.5}, {84, 1}, {81, 1}});
      phrase(m, 28, {{79, 2.5}, {-1, 1.5}});
      break;
    case Tune::Climb:
      // Longer, singing lines over the climbing chords; the pickup climbs back towards G.
      phrase(m, 0, {{81, 1}, {84, 1}, {81, 1}, {79, 1}});
      phrase(m, 4, {{83, 1}, {86, 1}, {83, 0.5}, {81, 0.5}, {79, 1}});
      phrase(m, 8, {{79, 1}, {83, 1}, {79, 0.5}, {76, 0.5}, {74, 1}});
      phrase(m, 12, {{76, 2}, {72, 1}, {76, 1}});
      phrase(m, 16, {{77, 1}, {81, 1}, {86, 1}, {84, 1}});
      phrase(m, 20, {{83, 1}, {81, 0.5}, {79, 0.5}, {77, 1}, {74, 1}});
      phrase(m, 24, {{76, 1}, {79, 1}, {73, 1}, {76, 1}});
      phrase(m, 28, {{77, 1}, {74, 1}, {71, 1}, {74, 0.5}, {77, 0.5}});
      break;
    case Tune::Lull:
      // Few notes, long ones, falling and rising gently.
      phrase(m, 0, {{76, 2}, {72, 1}, {74, 1}});
      phrase(m, 4, {{71, 2}, {67, 1}, {71, 1}});
      phrase(m, 8, {{72, 1.5}, {69, 0.5}, {72, 1}, {76, 1}});
      phrase(m, 12, {{76, 2}, {79, 2}});
      phrase(m, 16, {{77, 1}, {76, 0.5}, {74, 0.5}, {72, 2}});
      phrase(m, 20, {{72, 1}, {76, 1}, {79, 2}});
      phrase(m, 24, {{77, 1.5}, {74, 0.5}, {70, 1}, {74, 1}});
      phrase(m, 28, {{72, 2}, {71, 1}, {74, 1}});
      break;
    case Tune::Lift:
      // Quicker steps, a chromatic turn over the minor six, and a run back up to the G that
      // opens the loop.
      phrase(m, 0, {{81, 0.5}, {79, 0.5}, {77, 1}, {76, 1}, {77, 1}});
      phrase(m, 4, {{80, 1.5}, {77, 0.5}, {74, 1}, {72, 1}});
      phrase(m, 8, {{79, 1}, {76, 0.5}, {79, 0.5}, {83, 2}});
      phrase(m, 12, {{81, 1}, {79, 1}, {76, 1}, {73, 1}});
      phrase(m, 16, {{74, 0.5}, {77, 0.5}, {81, 1}, {84, 1.5}, {81, 0.5}});
      phrase(m, 20, {{83, 1}, {79, 1}, {77, 1}, {74, 1}});
      phrase(m, 24, {{79, 1}, {76, 1}, {76, 1}, {73, 1}});
      phrase(m, 28, {{74, 1}, {77, 1}, {79, 0.5}, {77, 0.5}, {74, 0.5}, {77, 0.5}});
      break;
  }
  return m;
}

const std::vector<Step>& tuneChords(Tune tune) {
  switch (tune) {
    case Tune::Home: return kHomeChords;
    case Tune::Climb: return kClimbChords;
    case Tune::Lull: return kLullChords;
    case Tune::Lift: return kLiftChords;
  }
  return kHomeChords;
}

// How one section is dressed: which instruments play and how.
enum class Keys { Stabs, Held };
enum class Lead { Mallet, Whistle, Pluck };
enum class Beat { Full, Light, Sparse };

struct Section {
  const char* name;
  Tune tune;
  Keys keys;
  Lead lead;
  bool arpeggios;
  bool whistleDouble;  // a breathy whistle doubling a mallet lead
  bool bells;          // bells an octave above the tune
  Beat beat;
  double shaker;
};

// Home and Climb first, then the quiet Lull and the busier Lift, and all four again in new
// clothes. Drums thin out in the lulls so the ear gets a rest, never so far that it sounds like
// the music stopped.
constexpr Section kSections[] = {
    {"home", Tune::Home, Keys::Stabs, Lead::Mallet, false, false, false, Beat::Full, 1.0},
    {"climb", Tune::Climb, Keys::Held, Lead::Mallet, true, true, true, Beat::Full, 1.15},
    {"lull", Tune::Lull, Keys::Held, Lead::Whistle, true, false, false, Beat::Sparse, 0.7},
    {"lift", Tune::Lift, Keys::Stabs, Lead::Mallet, false, false, true, Beat::Full, 1.15},
    {"home again", Tune::Home, Keys::Stabs, Lead::Pluck, true, false, true, Beat::Full, 1.0},
    {"climb again", Tune::Climb, Keys::Held, Lead::Whistle, true, false, true, Beat::Full, 1.15},
    {"lull again", Tune::Lull, Keys::Held, Lead::Pluck, false, false, true, Beat::Light, 0.8},
    {"lift again", Tune::Lift, Keys::Held, Lead::Mallet, true, true, true, Beat::Full, 1.15},
};
constexpr int kSectionCount = static_cast<int>(std::size(kSections));
constexpr int kBeats = static_cast<int>(kSectionCount * kSectionBeats);
constexpr int kBars = kSectionCount * kBarsPerSection;

int sectionAt(double beat) { return std::clamp(static_cast<int>(beat / kSectionBeats), 0, kSectionCount - 1); }

std::vector<Chord> progression() {
  std::vector<Chord> chords;
  for (int s = 0; s < kSectionCount; ++s) {
    double beat = s * kSectionBeats;
    for (const Step& step : tuneChords(kSections[s].tune)) {
      chords.push_back({beat, step.beats, step.root, step.voicing, s});
      beat += step.beats;
    }
  }
  return chords;
}

std::vector<Note> melody() {
  std::vector<Note> m;
  for (int s = 0; s < kSectionCount; ++s)
    for (Note n : tuneMelody(kSections[s].tune)) {
      n.beat += s * kSectionBeats;
      n.section = s;
      m.push_back(n);
    }
  return m;
}

// Adds `track` into the dry mix and into the room send, then clears it for the next instrument.
void commit(AudioBuffer& track, AudioBuffer& dry, AudioBuffer& send, double level, double sendLevel) {
  dry.mix(track, level);
  send.mix(track, level * sendLevel);
  track.scale(0.0);
}

// A high-pass run round the loop twice, keeping the second pass, so the filter is already
// settled when the loop starts and no offset or step appears at the seam.
void removeOffsetCircular(AudioBuffer& b) {
  for (int c = 0; c < b.channels(); ++c) {
    auto& ch = b.channel(c);
    OnePole dc(18.0);
    for (float s : ch) dc.low(s);
    for (float& s : ch) s = static_cast<float>(dc.high(s));
  }
}

// The game starts the theme from its first sample, and a loop that flows on from its own end
// starts mid-sound. Turning the loop a touch (at most 2.5 ms, far too little to hear in the
// rhythm) so that it begins where both channels pass close to zero keeps that first start from
// ticking, and a turned loop still repeats just as seamlessly.
void startNearSilence(AudioBuffer& b) {
  const std::size_t n = b.frames();
  const std::size_t search = std::min(n, framesFor(0.0025));
  std::size_t best = 0;
  double bestLevel = 1e9;
  for (std::size_t back = 0; back <= search && back < n; ++back) {
    std::size_t i = (n - back) % n;
    double level = 0.0;
    for (int c = 0; c < b.channels(); ++c) level = std::max(level, static_cast<double>(std::fabs(b.channel(c)[i])));
    if (level < bestLevel) {
      bestLevel = level;
      best = i;
    }
  }
  for (int c = 0; c < b.channels(); ++c) {
    auto& ch = b.channel(c);
    std::rotate(ch.begin(), ch.begin() + static_cast<std::ptrdiff_t>(best), ch.end());
  }
}

}  // namespace

AudioBuffer renderGameTheme() {
  const std::size_t frames = framesFor(at(kBeats));
  AudioBuffer dry(2, frames, true), send(2, frames, true), track(2, frames, true);
  Random human(1201);
  auto nudge = [&](double seconds) { return human.range(-seconds, seconds); };

  const std::vector<Chord> chords = progression();

  // Electric piano: bouncy stabs, or longer held chords where the plucked arpeggios or the
  // quiet of a lull take over the motion.
  for (const Chord& ch : chords) {
    struct Hit {
      double offset, beats, velocity;
    };
    std::vector<Hit> hits;
    bool held = kSections[ch.section].keys == Keys::Held;
    if (ch.beats >= 4)
      hits = held ? std::vector<Hit>{{0, 2.4, 0.75}, {2.5, 1.4, 0.6}}
                  : std::vector<Hit>{{0, 1.4, 0.8}, {1.5, 0.45, 0.6}, {2.5, 1.4, 0.7}};
    else
      hits = held ? std::vector<Hit>{{0, 1.9, 0.7}} : std::vector<Hit>{{0, 1.4, 0.8}, {1.5, 0.45, 0.6}};
    for (const Hit& h : hits) {
      double when = at(ch.beat + h.offset) + nudge(0.004);
      for (int k = 0; k < 4; ++k) {
        double velocity = h.velocity * (1.0 + nudge(0.08));
        electricPiano(track, {when + 0.004 * k, 1.0, -0.35 + 0.2 * k}, noteHz(ch.voicing[static_cast<std::size_t>(k)]), at(h.beats), velocity);
      }
    }
  }
  commit(track, dry, send, 0.11, 0.3);

  // Bass: root, a bounce, the fifth, the octave, and a pickup from the fifth below the next
  // root; in a sparse lull only the root and the fifth, held longer.
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const Chord& ch = chords[i];
    int next = chords[(i + 1) % chords.size()].root;
    int r = ch.root;
    bool sparse = kSections[ch.section].beat == Beat::Sparse;
    std::vector<Note> line;
    if (sparse)
      line = ch.beats >= 4 ? std::vector<Note>{{0, 1.8, r}, {2, 1.8, r + 7}} : std::vector<Note>{{0, 1.8, r}};
    else if (ch.beats >= 4)
      line = {{0, 0.9, r}, {1.5, 0.4, r}, {2, 0.9, r + 7}, {3, 0.4, r + 12}, {3.5, 0.4, next - 5}};
    else
      line = {{0, 0.9, r}, {1, 0.4, r + 7}, {1.5, 0.4, next - 5}};
    for (const Note& n : line) {
      double velocity = n.beat == 0 ? 1.0 : 0.8;
      bass(track, {at(ch.beat + n.beat) + nudge(0.003), 1.0, 0.0}, noteHz(n.note), at(n.beats), velocity);
    }
  }
  commit(track, dry, send, 0.25, 0.0);

  // Plucked arpeggios: up and down the chord an octave above the piano.
  for (const Chord& ch : chords) {
    if (!kSections[ch.section].arpeggios) continue;
    const int kUp[] = {0, 1, 2, 3, 2, 1, 2, 3};
    int steps = static_cast<int>(ch.beats * 2);
    for (int s = 0; s < steps; ++s) {
      int note = ch.voicing[static_cast<std::size_t>(kUp[s % 8])] + 12;
      double velocity = s % 2 == 0 ? 0.85 : 0.6;
      double when = at(ch.beat + 0.5 * s) + nudge(0.004);
      pluck(track, {when, 1.0, -0.45}, noteHz(note), velocity, 0.7, 0.45, human.next());
    }
  }
  commit(track, dry, send, 0.65, 0.35);

  const std::vector<Note> tune = melody();

  // The tune on a mallet.
  for (const Note& n : tune) {
    if (kSections[n.section].lead != Lead::Mallet) continue;
    double ring = std::min(0.6, 0.25 + 0.15 * n.beats);
    mallet(track, {at(n.beat) + nudge(0.003), 1.0, 0.08}, noteHz(n.note), 0.9 + nudge(0.06), ring);
  }
  commit(track, dry, send, 0.28, 0.35);

  // Or on a plucked string, a little brighter than the arpeggios and in the middle.
  for (const Note& n : tune) {
    if (kSections[n.section].lead != Lead::Pluck) continue;
    pluck(track, {at(n.beat) + nudge(0.003), 1.0, 0.1}, noteHz(n.note), 1.0, 0.5 + 0.25 * n.beats, 0.6, human.next());
  }
  commit(track, dry, send, 0.75, 0.35);

  // A breathy whistle, leading on its own in some sections and doubling the mallet in others.
  for (const Note& n : tune) {
    const Section& sec = kSections[n.section];
    bool lead = sec.lead == Lead::Whistle;
    if (!lead && !sec.whistleDouble) continue;
    flute(track, {at(n.beat), lead ? 2.6 : 1.0, 0.15}, noteHz(n.note), at(n.beats) * 0.9, 1.0, human.next());
  }
  commit(track, dry, send, 0.09, 0.45);

  // Bells an octave up in the last four bars of a section, a little lift before each turn.
  for (const Note& n : tune) {
    bool lift = n.beat - n.section * kSectionBeats >= kSectionBeats / 2;
    if (!kSections[n.section].bells || !lift) continue;
    glock(track, {at(n.beat), 1.0, 0.35}, noteHz(n.note + 12), 0.5);
  }
  commit(track, dry, send, 0.06, 0.5);

  // Drums: kick on one and three, with a push on the "and" of three every fourth bar; a light
  // beat keeps only the one, a sparse beat only every other bar's one.
  for (int bar = 0; bar < kBars; ++bar) {
    double b0 = bar * kBeatsPerBar;
    Beat beat = kSections[sectionAt(b0)].beat;
    if (beat == Beat::Sparse) {
      if (bar % 2 == 0) kick(track, {at(b0), 0.7, 0.0});
      continue;
    }
    kick(track, {at(b0), 1.0, 0.0});
    if (beat == Beat::Light) continue;
    kick(track, {at(b0 + 2), 0.9, 0.0});
    if (bar % 4 == 3) kick(track, {at(b0 + 2.5), 0.6, 0.0});
  }
  commit(track, dry, send, 0.42, 0.05);

  // Clap on two and four (a soft rim of it in a light beat); a two-clap fill ends each section.
  for (int bar = 0; bar < kBars; ++bar) {
    double b0 = bar * kBeatsPerBar;
    Beat beat = kSections[sectionAt(b0)].beat;
    if (beat == Beat::Sparse) continue;
    double gain = beat == Beat::Light ? 0.5 : 1.0;
    clap(track, {at(b0 + 1) + nudge(0.002), gain, 0.0}, human.next());
    clap(track, {at(b0 + 3) + nudge(0.002), gain, 0.0}, human.next());
    if (bar % kBarsPerSection == kBarsPerSection - 1) {
      clap(track, {at(b0 + 3.5), 0.45, -0.1}, human.next());
      clap(track, {at(b0 + 3.75), 0.6, 0.1}, human.next());
    }
  }
  commit(track, dry, send, 0.2, 0.25);

  // Shaker on sixteenths, leaning on the off-beats, with a hint of swing on the in-between ones.
  const double kAccent[] = {0.45, 0.25, 0.85, 0.3};
  for (int s = 0; s < kBeats * 4; ++s) {
    double beat = 0.25 * s + (s % 2 == 1 ? 0.03 : 0.0);
    double velocity = kAccent[s % 4] * (1.0 + nudge(0.15)) * kSections[sectionAt(0.25 * s)].shaker;
    shaker(track, {at(beat) + nudge(0.003), 1.0, 0.35}, velocity, human.next());
  }
  commit(track, dry, send, 0.14, 0.1);

  Room room(0.62, 0.5, 0.02);
  room.apply(send, dry, 1.0);
  removeOffsetCircular(dry);

  // The theme sits a little lower than the effects even before its volume in the sound data.
  constexpr double kThemePeak = 0.7;
  double peak = dry.peak();
  if (peak > 0.0) dry.scale(kThemePeak / peak);
  startNearSilence(dry);
  return dry;
}

std::vector<ThemeSection> gameThemeSections() {
  std::vector<ThemeSection> sections;
  for (int s = 0; s < kSectionCount; ++s) sections.push_back({kSections[s].name, at(s * kSectionBeats)});
  return sections;
}

}  // namespace sfxgen
