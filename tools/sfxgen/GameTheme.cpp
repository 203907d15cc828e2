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
// sample and the loop is exactly sixteen bars long.
constexpr double kBeatSeconds = 0.5;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr int kBeats = kBars * kBeatsPerBar;
// The second half of the loop (bars 9 to 16) changes colour so the loop does not wear thin.
constexpr double kSectionB = 32.0;

double at(double beat) { return beat * kBeatSeconds; }

using Voicing = std::array<int, 4>;

struct Chord {
  double beat;
  double beats;
  int root;  // bass note
  Voicing voicing;
};

struct Note {
  double beat;
  double beats;
  int note;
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

constexpr int kC = 36, kD = 38, kE = 40, kF = 41, kG = 43, kA = 45;

std::vector<Chord> progression() {
  struct Step {
    double beats;
    int root;
    Voicing voicing;
  };
  // A: a bright turnaround, answered by a lift to F and a suspended G.
  // B: climbs from F through G to the relative minor, and a secondary dominant (A7) pulls into
  // the last two-chord bar, whose G7 leads straight back into the Cmaj7 at the top of the loop.
  const Step kSteps[] = {
      {4, kC, kCmaj7}, {4, kA, kAm7}, {4, kD, kDm7},   {4, kG, kG7},
      {4, kC, kCmaj7}, {4, kA, kAm7}, {4, kF, kFmaj7}, {2, kG, kG7sus4}, {2, kG, kG7},
      {4, kF, kFmaj7}, {4, kG, kG6},  {4, kE, kEm7},   {4, kA, kAm7},
      {4, kD, kDm7},   {4, kG, kG7},  {2, kC, kCmaj7}, {2, kA, kA7},     {2, kD, kDm7}, {2, kG, kG7},
  };
  std::vector<Chord> chords;
  double beat = 0.0;
  for (const Step& s : kSteps) {
    chords.push_back({beat, s.beats, s.root, s.voicing});
    beat += s.beats;
  }
  return chords;
}

// Notes one after another from `beat`; a note of -1 is a rest.
void phrase(std::vector<Note>& out, double beat, std::initializer_list<std::pair<int, double>> notes) {
  for (const auto& [note, beats] : notes) {
    if (note >= 0) out.push_back({beat, beats, note});
    beat += beats;
  }
}

std::vector<Note> melody() {
  std::vector<Note> m;
  // A, first time: a call around G and E, an answer that settles on D over the G7.
  phrase(m, 0, {{79, 1}, {76, 0.5}, {79, 0.5}, {81, 1}, {79, 1}});
  phrase(m, 4, {{76, 1.5}, {74, 0.5}, {72, 1}, {76, 1}});
  phrase(m, 8, {{77, 1}, {81, 0.5}, {79, 0.5}, {77, 1}, {76, 0.5}, {74, 0.5}});
  phrase(m, 12, {{74, 2}, {-1, 1}, {71, 0.5}, {74, 0.5}});
  // A, second time: the same call reaching higher, and a landing on G.
  phrase(m, 16, {{79, 1}, {76, 0.5}, {79, 0.5}, {84, 1}, {83, 1}});
  phrase(m, 20, {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}});
  phrase(m, 24, {{77, 0.5}, {76, 0.5}, {77, 0.5}, {81, 0.5}, {84, 1}, {81, 1}});
  phrase(m, 28, {{79, 2.5}, {-1, 1.5}});
  // B: longer, singing lines over the climbing chords.
  phrase(m, 32, {{81, 1}, {84, 1}, {81, 1}, {79, 1}});
  phrase(m, 36, {{83, 1}, {86, 1}, {83, 0.5}, {81, 0.5}, {79, 1}});
  phrase(m, 40, {{79, 1}, {83, 1}, {79, 0.5}, {76, 0.5}, {74, 1}});
  phrase(m, 44, {{76, 2}, {72, 1}, {76, 1}});
  phrase(m, 48, {{77, 1}, {81, 1}, {86, 1}, {84, 1}});
  phrase(m, 52, {{83, 1}, {81, 0.5}, {79, 0.5}, {77, 1}, {74, 1}});
  phrase(m, 56, {{76, 1}, {79, 1}, {73, 1}, {76, 1}});
  // The pickup at the end climbs back towards the G that opens the loop.
  phrase(m, 60, {{77, 1}, {74, 1}, {71, 1}, {74, 0.5}, {77, 0.5}});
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

  // Electric piano: bouncy stabs in the first half, longer held chords in the second where the
  // plucked arpeggios take over the motion.
  for (const Chord& ch : chords) {
    struct Hit {
      double offset, beats, velocity;
    };
    std::vector<Hit> hits;
    bool b = ch.beat >= kSectionB;
    if (ch.beats >= 4)
      hits = b ? std::vector<Hit>{{0, 2.4, 0.75}, {2.5, 1.4, 0.6}}
               : std::vector<Hit>{{0, 1.4, 0.8}, {1.5, 0.45, 0.6}, {2.5, 1.4, 0.7}};
    else
      hits = b ? std::vector<Hit>{{0, 1.9, 0.7}} : std::vector<Hit>{{0, 1.4, 0.8}, {1.5, 0.45, 0.6}};
    for (const Hit& h : hits) {
      double when = at(ch.beat + h.offset) + nudge(0.004);
      for (int k = 0; k < 4; ++k) {
        double velocity = h.velocity * (1.0 + nudge(0.08));
        electricPiano(track, {when + 0.004 * k, 1.0, -0.35 + 0.2 * k}, noteHz(ch.voicing[static_cast<std::size_t>(k)]), at(h.beats), velocity);
      }
    }
  }
  commit(track, dry, send, 0.11, 0.3);

  // Bass: root, a bounce, the fifth, the octave, and a pickup from the fifth below the next root.
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const Chord& ch = chords[i];
    int next = chords[(i + 1) % chords.size()].root;
    int r = ch.root;
    std::vector<Note> line;
    if (ch.beats >= 4)
      line = {{0, 0.9, r}, {1.5, 0.4, r}, {2, 0.9, r + 7}, {3, 0.4, r + 12}, {3.5, 0.4, next - 5}};
    else
      line = {{0, 0.9, r}, {1, 0.4, r + 7}, {1.5, 0.4, next - 5}};
    for (const Note& n : line) {
      double velocity = n.beat == 0 ? 1.0 : 0.8;
      bass(track, {at(ch.beat + n.beat) + nudge(0.003), 1.0, 0.0}, noteHz(n.note), at(n.beats), velocity);
    }
  }
  commit(track, dry, send, 0.25, 0.0);

  // Plucked arpeggios, second half only: up and down the chord an octave above the piano.
  for (const Chord& ch : chords) {
    if (ch.beat < kSectionB) continue;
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

  // The melody on a mallet, every bar.
  const std::vector<Note> tune = melody();
  for (const Note& n : tune) {
    double ring = std::min(0.6, 0.25 + 0.15 * n.beats);
    mallet(track, {at(n.beat) + nudge(0.003), 1.0, 0.08}, noteHz(n.note), 0.9 + nudge(0.06), ring);
  }
  commit(track, dry, send, 0.28, 0.35);

  // A breathy whistle doubles the melody in the second half to make it sing.
  for (const Note& n : tune) {
    if (n.beat < kSectionB) continue;
    flute(track, {at(n.beat), 1.0, 0.15}, noteHz(n.note), at(n.beats) * 0.9, 1.0, human.next());
  }
  commit(track, dry, send, 0.09, 0.45);

  // Bells an octave up in the last four bars of each half, a little lift before each turn.
  for (const Note& n : tune) {
    bool lift = (n.beat >= 16 && n.beat < 32) || n.beat >= 48;
    if (!lift) continue;
    glock(track, {at(n.beat), 1.0, 0.35}, noteHz(n.note + 12), 0.5);
  }
  commit(track, dry, send, 0.06, 0.5);

  // Drums: kick on one and three, with a push on the "and" of three every fourth bar.
  for (int bar = 0; bar < kBars; ++bar) {
    double b0 = bar * kBeatsPerBar;
    kick(track, {at(b0), 1.0, 0.0});
    kick(track, {at(b0 + 2), 0.9, 0.0});
    if (bar % 4 == 3) kick(track, {at(b0 + 2.5), 0.6, 0.0});
  }
  commit(track, dry, send, 0.42, 0.05);

  // Clap on two and four; a soft two-clap fill ends each half.
  for (int bar = 0; bar < kBars; ++bar) {
    double b0 = bar * kBeatsPerBar;
    clap(track, {at(b0 + 1) + nudge(0.002), 1.0, 0.0}, human.next());
    clap(track, {at(b0 + 3) + nudge(0.002), 1.0, 0.0}, human.next());
    if (bar % 8 == 7) {
      clap(track, {at(b0 + 3.5), 0.45, -0.1}, human.next());
      clap(track, {at(b0 + 3.75), 0.6, 0.1}, human.next());
    }
  }
  commit(track, dry, send, 0.2, 0.25);

  // Shaker on sixteenths, leaning on the off-beats, with a hint of swing on the in-between ones.
  const double kAccent[] = {0.45, 0.25, 0.85, 0.3};
  for (int s = 0; s < kBeats * 4; ++s) {
    double beat = 0.25 * s + (s % 2 == 1 ? 0.03 : 0.0);
    double velocity = kAccent[s % 4] * (1.0 + nudge(0.15)) * (beat >= kSectionB ? 1.15 : 1.0);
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

}  // namespace sfxgen
