#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Dsp.h"
#include "Room.h"
#include "Shaping.h"
#include "ToolSounds.h"
#include "Voices.h"

namespace sfxgen {

namespace {

// A soft rounded pop: a sine bubble whose pitch rises a little as it fades, with the lightest
// breath of a tick on top so it reads as a press.
AudioBuffer click() {
  AudioBuffer b(1, framesFor(0.09));
  Random rng(101);
  StateVariableFilter tick, soften;
  tick.set(3000.0, 0.8);
  soften.set(5000.0, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    double t = timeOf(i);
    double hz = 620.0 + 480.0 * (1.0 - std::exp(-t / 0.012));
    phase += kTwoPi * hz / kSampleRate;
    double body = std::exp(-t / 0.02) * (std::sin(phase) + 0.12 * std::exp(-t / 0.008) * std::sin(2.0 * phase));
    double noise = 0.25 * std::exp(-t / 0.0015) * tick.process(rng.bipolar()).band;
    double v = smoothRamp(t / 0.0015) * (body + noise);
    b.add(0, static_cast<long long>(i), soften.process(v).low);
  }
  addSlap(b, 0.013, 0.15);
  finish(b, 0.03);
  return b;
}

// The click's lower, gentler sibling: a rounded tone gliding down about a fifth.
AudioBuffer back() {
  AudioBuffer b(1, framesFor(0.15));
  StateVariableFilter soften;
  soften.set(3000.0, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    double t = timeOf(i);
    double hz = 380.0 + 260.0 * std::exp(-t / 0.045);
    phase += kTwoPi * hz / kSampleRate;
    double v = std::sin(phase) + 0.15 * std::sin(2.0 * phase) + 0.05 * std::sin(3.0 * phase);
    double env = smoothRamp(t / 0.004) * (0.3 + 0.7 * std::exp(-t / 0.045));
    b.add(0, static_cast<long long>(i), soften.process(env * v).low);
  }
  addSlap(b, 0.017, 0.15);
  finish(b, 0.06);
  return b;
}

// Air rushing past: noise through a resonant band that sweeps up to its brightest just before
// the middle and slides back down, travelling from left to right.
AudioBuffer swoosh() {
  constexpr double kSeconds = 0.35;
  AudioBuffer b(2, framesFor(kSeconds));
  Random a(201), c(202);
  // Two band-passes in a row on each side: a narrow band sounds like air moving past, where a
  // wide one is only hiss.
  StateVariableFilter bandL[2], bandR[2], bodyL, bodyR;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    double x = timeOf(i) / kSeconds;
    double shape = std::sin(kPi * std::pow(x, 0.75));
    double fc = 260.0 * std::pow(11.0, shape);
    for (int k = 0; k < 2; ++k) {
      bandL[k].set(fc, 2.2);
      bandR[k].set(fc * 1.06, 2.2);
    }
    bodyL.set(fc * 0.45, 0.6);
    bodyR.set(fc * 0.45, 0.6);
    double na = a.bipolar(), nc = c.bipolar();
    // Mostly one noise, a little of a second on each side, so it is wide but still one gust.
    double sl = 0.8 * na + 0.2 * nc, sr = 0.8 * na - 0.2 * nc;
    double l = 3.0 * bandL[1].process(bandL[0].process(sl).band).band + 0.2 * bodyL.process(sl).low;
    double r = 3.0 * bandR[1].process(bandR[0].process(sr).band).band + 0.2 * bodyR.process(sr).low;
    // Up fast so it answers the panel at once, then a longer, softer trail.
    double env = x < 0.42 ? shape : shape * shape;
    double angle = (0.15 + 0.7 * x) * kPi / 2.0;
    b.add(0, static_cast<long long>(i), env * l * std::cos(angle) * 1.4);
    b.add(1, static_cast<long long>(i), env * r * std::sin(angle) * 1.4);
  }
  addReverb(b, 0.3, 0.6, 0.12);
  finish(b, 0.04);
  return b;
}

// "Uh-oh": two short low tones a minor third apart, buzzy enough to mean no, but the buzz is
// two detuned voices rubbing through a low-pass, never a raw square.
AudioBuffer error() {
  AudioBuffer b(1, framesFor(0.3));
  struct Tone {
    double start, hz;
  };
  const Tone kTones[] = {{0.0, noteHz(58)}, {0.155, noteHz(55)}};
  for (const Tone& tone : kTones) {
    long long start = frameAt(tone.start);
    std::size_t n = framesFor(0.11);
    double phase[2] = {0.0, 0.9};
    const double detune[2] = {0.994, 1.006};
    double sub = 0.0;
    StateVariableFilter soften;
    soften.set(950.0, 0.75);
    for (std::size_t i = 0; i < n; ++i) {
      double t = timeOf(i);
      double saw = 0.0;
      for (int v = 0; v < 2; ++v) {
        phase[v] += kTwoPi * tone.hz * detune[v] / kSampleRate;
        double s1 = std::sin(phase[v]), c2 = 2.0 * std::cos(phase[v]);
        double prev = 0.0, cur = s1;
        for (int k = 1; k <= 10; ++k) {
          saw += cur / k;
          double next = c2 * cur - prev;
          prev = cur;
          cur = next;
        }
      }
      sub += kTwoPi * tone.hz * 0.5 / kSampleRate;
      double v = soften.process(0.5 * saw).low + 0.35 * std::sin(sub);
      b.add(0, start + static_cast<long long>(i), gate(t, 0.008, 0.08, 0.028) * v);
    }
  }
  addSlap(b, 0.021, 0.12);
  finish(b, 0.02);
  return b;
}

// Ka-ching: the drawer's knock and latch, then two bright bells struck together, and a few
// coins settling.
AudioBuffer cash() {
  AudioBuffer b(2, framesFor(0.6));
  Random rng(501);
  // The drawer: a woody knock with a metallic latch click, twice as it springs open.
  const double kClicks[] = {0.0, 0.028};
  for (std::size_t k = 0; k < 2; ++k) {
    long long start = frameAt(kClicks[k]);
    StateVariableFilter latch;
    latch.set(2600.0, 2.0);
    Rotor knock(170.0);
    Decay knockDecay(0.02), latchDecay(0.006);
    double level = k == 0 ? 1.0 : 0.6;
    for (std::size_t i = 0; i < framesFor(0.08); ++i) {
      double t = timeOf(i);
      double v = 0.5 * knockDecay.next() * knock.next() + 1.4 * latchDecay.next() * latch.process(rng.bipolar()).band;
      b.addPanned(start + static_cast<long long>(i), level * smoothRamp(t / 0.001) * v, -0.15);
    }
  }
  static const Partial kSmallBell[] = {{1.0, 1.0, 0.3}, {2.32, 0.35, 0.14}, {4.25, 0.14, 0.06}, {6.63, 0.05, 0.03}};
  bell(b, {0.06, 0.55, -0.1}, noteHz(93), kSmallBell, 0.54, 5.0);   // A6
  bell(b, {0.066, 0.4, 0.15}, noteHz(100), kSmallBell, 0.53, 7.0);  // E7
  for (int k = 0; k < 5; ++k) {
    double start = rng.range(0.12, 0.36);
    glock(b, {start, rng.range(0.03, 0.06), rng.range(-0.6, 0.6)}, rng.range(3500.0, 5500.0), 0.06);
  }
  StateVariableFilter soften[2];
  for (int c = 0; c < 2; ++c) {
    soften[c].set(9000.0, 0.7);
    for (float& s : b.channel(c)) s = static_cast<float>(soften[c].process(s).low);
  }
  addReverb(b, 0.35, 0.5, 0.16);
  finish(b, 0.12);
  return b;
}

// Equipping: a bright rising fourth on a glassy bell-piano.
AudioBuffer equipItem() {
  AudioBuffer b(2, framesFor(0.4));
  electricPiano(b, {0.0, 0.5, -0.2}, noteHz(88), 0.1, 0.9);  // E6
  glock(b, {0.0, 0.25, -0.2}, noteHz(88), 0.3);
  electricPiano(b, {0.09, 0.55, 0.2}, noteHz(93), 0.2, 1.0);  // A6
  glock(b, {0.09, 0.3, 0.2}, noteHz(93), 0.3);
  addReverb(b, 0.4, 0.5, 0.2);
  finish(b, 0.1);
  return b;
}

// A new skill: bells climbing a major arpeggio across the stereo field, with a shimmer of tiny
// high glints and airy sparkle around them.
AudioBuffer purchaseSkill() {
  AudioBuffer b(2, framesFor(0.7));
  const int kNotes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
  for (int k = 0; k < 5; ++k) {
    double start = 0.065 * k;
    double pan = -0.5 + 0.25 * k;
    double gain = 0.5 - 0.05 * k;
    glock(b, {start, gain, pan}, noteHz(kNotes[k]), k == 4 ? 0.6 : 0.4);
    mallet(b, {start, 0.2, pan}, noteHz(kNotes[k] - 12), 0.8, 0.12);
  }
  Random rng(701);
  for (int k = 0; k < 12; ++k) {
    double start = rng.range(0.1, 0.5);
    glock(b, {start, rng.range(0.02, 0.05), rng.range(-0.8, 0.8)}, rng.range(3000.0, 6500.0), 0.08);
  }
  StateVariableFilter air[2];
  for (int c = 0; c < 2; ++c) air[c].set(8000.0, 0.7);
  for (std::size_t i = 0; i < b.frames(); ++i) {
    double t = timeOf(i);
    double env = smoothRamp(t / 0.25) * std::exp(-std::max(0.0, t - 0.25) / 0.12);
    for (int c = 0; c < 2; ++c) b.add(c, static_cast<long long>(i), 0.025 * env * air[c].process(rng.bipolar()).high);
  }
  addReverb(b, 0.55, 0.4, 0.28);
  finish(b, 0.15);
  return b;
}

// One clear bell, like the bell on a counter: a few inharmonic partials, the highest gone first,
// the fundamental beating slowly against its twin.
AudioBuffer ding() {
  AudioBuffer b(2, framesFor(0.85));
  static const Partial kCounterBell[] = {{1.0, 1.0, 0.3}, {2.0, 0.12, 0.2}, {2.76, 0.35, 0.14}, {5.40, 0.14, 0.07}, {8.93, 0.05, 0.04}};
  bell(b, {0.0, 1.0, 0.0}, noteHz(88), kCounterBell, 0.85, 3.0);  // E6
  addReverb(b, 0.35, 0.5, 0.14);
  finish(b, 0.2);
  return b;
}

// A little fanfare on soft brass, G C E and a held G over a C major chord, with bells doubling
// the melody an octave up for sparkle.
AudioBuffer play() {
  AudioBuffer b(2, framesFor(1.2));
  struct Note {
    double start, hold;
    int note;
  };
  const Note kMelody[] = {{0.0, 0.1, 67}, {0.11, 0.1, 72}, {0.22, 0.12, 76}, {0.36, 0.62, 79}};
  for (const Note& n : kMelody) {
    softBrass(b, {n.start, 0.5, 0.1}, noteHz(n.note), n.hold, 0.9);
    glock(b, {n.start, 0.12, 0.3}, noteHz(n.note + 12), 0.35);
  }
  const int kChord[] = {60, 64, 67};
  for (int k = 0; k < 3; ++k) softBrass(b, {0.36, 0.22, -0.4 + 0.3 * k}, noteHz(kChord[k]), 0.6, 0.7);
  bass(b, {0.36, 0.35, 0.0}, noteHz(48), 0.6, 1.0);
  addReverb(b, 0.5, 0.45, 0.22);
  finish(b, 0.2);
  return b;
}

// Opening the shop: a quick mallet run up a C major arpeggio, a step through F, and a warm
// major-ninth chord on electric piano that rings out with a bell on top.
AudioBuffer openGame() {
  AudioBuffer b(2, framesFor(1.5));
  const int kRun[] = {67, 72, 76, 79, 84};
  for (int k = 0; k < 5; ++k) mallet(b, {0.07 * k, 0.4, -0.4 + 0.15 * k}, noteHz(kRun[k]), 0.9, 0.2);
  const int kFourth[] = {57, 60, 65, 69};  // F chord, A on top
  for (int k = 0; k < 4; ++k) electricPiano(b, {0.42 + 0.01 * k, 0.22, -0.2 + 0.12 * k}, noteHz(kFourth[k]), 0.3, 0.8);
  bass(b, {0.42, 0.35, 0.0}, noteHz(41), 0.3, 0.9);
  mallet(b, {0.42, 0.35, 0.2}, noteHz(81), 0.9, 0.25);
  const int kHome[] = {60, 64, 67, 71, 74};  // C major ninth
  for (int k = 0; k < 5; ++k) electricPiano(b, {0.78 + 0.012 * k, 0.22, -0.3 + 0.15 * k}, noteHz(kHome[k]), 0.45, 0.85);
  bass(b, {0.78, 0.4, 0.0}, noteHz(36), 0.45, 1.0);
  glock(b, {0.78, 0.3, 0.15}, noteHz(88), 0.7);
  glock(b, {0.9, 0.16, 0.45}, noteHz(91), 0.6);
  addReverb(b, 0.55, 0.45, 0.25);
  finish(b, 0.3);
  return b;
}

// The automatic glass doors: a motor humming up to speed and down again, the rumble of rollers
// in their track, and the air the opening door draws in, sliding across as the door does.
AudioBuffer slidingGlassDoor() {
  // Short, and with most of its weight in the first moment: the doors move twice for every
  // customer, so their sound must tell the player and then get out of the way.
  constexpr double kSeconds = 0.75;
  AudioBuffer b(2, framesFor(kSeconds));
  Random rng(901), wobble(902);
  StateVariableFilter humFilter, rumbleBand, airBand[2], airSoften[2];
  humFilter.set(520.0, 0.7);
  rumbleBand.set(220.0, 0.8);
  OnePole wobbleSmooth(25.0);
  for (auto& f : airSoften) f.set(1800.0, 0.6);
  // The latch letting go and the motor taking up the belt: a soft low knock that also tells the
  // player at once that the door is moving.
  Rotor knock(110.0);
  Decay knockDecay(0.035);
  OnePole knockNoise(900.0);
  double humPhase = 0.0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    // The envelopes below are drawn over one second and squeezed into the sound's length.
    double t = timeOf(i) / kSeconds;
    double x = t;
    // Spin-up, a steady run, then the motor winding down as the door reaches its stop.
    double hz = 72.0 + 40.0 * smoothRamp(t / 0.35) - 18.0 * smoothRamp((t - 0.55) / 0.4);
    humPhase += kTwoPi * hz / kSampleRate;
    double hum = 0.0;
    for (int k = 1; k <= 6; ++k) hum += std::sin(k * humPhase) / std::pow(k, 1.3);
    hum = humFilter.process(hum).low + 0.04 * std::sin(4.0 * humPhase);
    double humEnv = smoothRamp(t / 0.05) * (1.0 - smoothRamp((t - 0.45) / 0.5));
    double thunk = knockDecay.next() * (knock.next() + 0.5 * knockNoise.low(rng.bipolar()));

    double roll = wobbleSmooth.low(wobble.bipolar());
    double rumble = rumbleBand.process(rng.bipolar()).band * (1.0 + 3.0 * roll);
    double rumbleEnv = smoothRamp((t - 0.05) / 0.2) * (1.0 - smoothRamp((t - 0.4) / 0.5));

    double airShape = std::sin(kPi * std::min(1.0, x / 0.9));
    double fc = 450.0 + 1100.0 * airShape;
    double airEnv = airShape * airShape;
    double pan = -0.45 + 0.9 * smoothRamp(x / 0.8);
    double angle = (pan + 1.0) * kPi / 4.0;
    double mono = 0.22 * humEnv * hum + 0.35 * rumbleEnv * rumble + 0.35 * thunk;
    for (int c = 0; c < 2; ++c) {
      airBand[c].set(fc * (c == 0 ? 1.0 : 1.08), 0.9);
      double air = 0.5 * airEnv * airSoften[c].process(airBand[c].process(rng.bipolar()).band).low;
      double side = c == 0 ? std::cos(angle) : std::sin(angle);
      b.add(c, static_cast<long long>(i), 0.7 * mono + air * side * 1.4);
    }
  }
  addReverb(b, 0.35, 0.6, 0.1);
  finish(b, 0.2);
  return b;
}

// The bells hung over the shop door: three small bells knocked one after another as the door
// swings, the first swinging back for a softer second touch.
AudioBuffer storeDoorChime() {
  AudioBuffer b(2, framesFor(1.2));
  static const Partial kHandBell[] = {{1.0, 1.0, 0.36}, {2.32, 0.38, 0.16}, {4.25, 0.16, 0.07}, {6.63, 0.06, 0.035}};
  struct Strike {
    double start, gain, pan;
    int note;
  };
  const Strike kStrikes[] = {{0.0, 0.5, -0.4, 88}, {0.15, 0.45, 0.05, 85}, {0.32, 0.45, 0.4, 81}, {0.52, 0.2, -0.4, 88}};
  for (const Strike& s : kStrikes) bell(b, {s.start, s.gain, s.pan}, noteHz(s.note), kHandBell, 0.85, 2.5);
  addReverb(b, 0.55, 0.45, 0.25);
  finish(b, 0.3);
  return b;
}

const std::vector<std::pair<std::string_view, std::function<AudioBuffer()>>>& catalogue() {
  static const std::vector<std::pair<std::string_view, std::function<AudioBuffer()>>> kEffects = {
      {"click", click},
      {"back", back},
      {"swoosh", swoosh},
      {"error", error},
      {"cash", cash},
      {"equipItem", equipItem},
      {"purchaseSkill", purchaseSkill},
      {"ding", ding},
      {"play", play},
      {"openGame", openGame},
      {"slidingGlassDoor", slidingGlassDoor},
      {"storeDoorChime", storeDoorChime},
      // The tools at work.
      {"hairCombWork", hairCombWork},
      {"afroCombWork", afroCombWork},
      {"clipperWork", clipperWork},
      {"trimmerWork", trimmerWork},
      {"scissorWork", scissorWork},
      {"razorWork", razorWork},
      {"brushWork", brushWork},
  };
  return kEffects;
}

}  // namespace

const std::vector<std::string_view>& effectVoices() {
  static const std::vector<std::string_view> kNames = [] {
    std::vector<std::string_view> names;
    for (const auto& entry : catalogue()) names.push_back(entry.first);
    return names;
  }();
  return kNames;
}

std::optional<AudioBuffer> renderEffect(std::string_view voice) {
  for (const auto& [effectVoice, render] : catalogue())
    if (effectVoice == voice) return render();
  return std::nullopt;
}

}  // namespace sfxgen
