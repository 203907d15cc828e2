#include "ToolSounds.h"

#include <cmath>

#include "Dsp.h"
#include "Shaping.h"

namespace sfxgen {

namespace {

// A stroke of a comb: its teeth tick through the hair at `teethPerSecond`, each tick a tiny
// burst of bright noise, over a bed of rustle, swelling and fading with the stroke.
void combStroke(AudioBuffer& b, Random& rng, double start, double seconds, double teethPerSecond, double toothHz,
                double rustleHz, double pan) {
  StateVariableFilter tooth, rustle;
  tooth.set(toothHz, 3.0);
  rustle.set(rustleHz, 0.8);
  long long first = frameAt(start);
  double nextTooth = 0.0, toothLevel = 0.0;
  const double toothDecay = std::exp(-1.0 / (0.0018 * kSampleRate));
  for (std::size_t i = 0; i < framesFor(seconds); ++i) {
    double t = timeOf(i);
    if (t >= nextTooth) {
      toothLevel = rng.range(0.5, 1.0);
      nextTooth += rng.range(0.7, 1.3) / teethPerSecond;
    }
    toothLevel *= toothDecay;
    // Already touching the hair as the stroke starts, so the tool is heard at once.
    double stroke = std::sin(kPi * (0.12 + 0.82 * t / seconds));
    double n = rng.bipolar();
    double v = stroke * (1.2 * toothLevel * tooth.process(n).band + 0.25 * rustle.process(n).band);
    b.addPanned(first + static_cast<long long>(i), v, pan - 0.2 + 0.4 * t / seconds);
  }
}

// A small electric motor: a hum at `hz` with its harmonics, the blades chattering at the same
// rate, and the pitch sagging a little where it bites into hair.
AudioBuffer motor(double seconds, double hz, double brightness, std::uint64_t seed, const double* bites, int biteCount) {
  AudioBuffer b(2, framesFor(seconds));
  Random rng(seed);
  StateVariableFilter body, chatter, air;
  body.set(1400.0 * brightness, 0.8);
  chatter.set(3200.0 * brightness, 1.5);
  air.set(180.0, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    double t = timeOf(i);
    double load = 0.0;
    for (int k = 0; k < biteCount; ++k) load += std::exp(-std::pow((t - bites[k]) / 0.09, 2.0));
    phase += kTwoPi * hz * (1.0 - 0.05 * load) / kSampleRate;
    double hum = 0.0;
    for (int k = 1; k <= 8; ++k) hum += std::sin(k * phase) / k;
    double blade = std::pow(0.5 + 0.5 * std::sin(phase), 6.0);
    double v = body.process(hum).low + 0.6 * blade * chatter.process(rng.bipolar()).band +
               0.15 * load * air.process(rng.bipolar()).high;
    double env = gate(t, 0.04, seconds - 0.18, 0.16);
    b.addPanned(static_cast<long long>(i), env * v, 0.05 * std::sin(kTwoPi * 0.7 * t));
  }
  return b;
}

}  // namespace

// Drawing a fine comb through hair, twice.
AudioBuffer hairCombWork() {
  AudioBuffer b(2, framesFor(0.9));
  Random rng(1101);
  combStroke(b, rng, 0.0, 0.36, 95.0, 4600.0, 2600.0, -0.2);
  combStroke(b, rng, 0.45, 0.36, 95.0, 4300.0, 2400.0, 0.1);
  addReverb(b, 0.2, 0.6, 0.08);
  finish(b, 0.05);
  return b;
}

// A wide-toothed pick lifting curls: slower, deeper teeth and three short lifts.
AudioBuffer afroCombWork() {
  AudioBuffer b(2, framesFor(0.95));
  Random rng(1201);
  combStroke(b, rng, 0.0, 0.24, 40.0, 2700.0, 1700.0, -0.3);
  combStroke(b, rng, 0.32, 0.24, 40.0, 2500.0, 1600.0, 0.0);
  combStroke(b, rng, 0.64, 0.24, 40.0, 2800.0, 1800.0, 0.3);
  addReverb(b, 0.2, 0.6, 0.08);
  finish(b, 0.05);
  return b;
}

// Clippers: a warm buzz that sags twice as it takes a pass up the back of the head.
AudioBuffer clipperWork() {
  const double kBites[] = {0.45, 0.9};
  AudioBuffer b = motor(1.3, 118.0, 1.0, 1301, kBites, 2);
  addReverb(b, 0.2, 0.6, 0.06);
  finish(b, 0.05);
  return b;
}

// The trimmer: a thinner, higher buzz with quick little touches round the ears.
AudioBuffer trimmerWork() {
  const double kBites[] = {0.3, 0.55, 0.8};
  AudioBuffer b = motor(1.05, 196.0, 1.5, 1401, kBites, 3);
  addReverb(b, 0.2, 0.6, 0.06);
  finish(b, 0.05);
  return b;
}

// Scissors: three snips, each the blades sliding, a bright metal ring as they close and the
// crunch of hair between them.
AudioBuffer scissorWork() {
  AudioBuffer b(2, framesFor(1.0));
  Random rng(1501);
  const double kSnips[] = {0.0, 0.3, 0.62};
  for (int k = 0; k < 3; ++k) {
    long long start = frameAt(kSnips[k]);
    StateVariableFilter slide, crunch;
    crunch.set(2600.0, 1.2);
    Rotor ringA(5200.0 + 150.0 * k), ringB(7900.0 - 120.0 * k);
    double pan = -0.25 + 0.25 * k;
    for (std::size_t i = 0; i < framesFor(0.16); ++i) {
      double t = timeOf(i);
      slide.set(7500.0 - 30000.0 * t, 4.0);
      double n = rng.bipolar();
      double sliding = t < 0.045 ? std::sin(kPi * t / 0.045) * slide.process(n).band : 0.0;
      double closed = t >= 0.045 ? std::exp(-(t - 0.045) / 0.022) : 0.0;
      double ring = closed * (0.5 * ringA.next() + 0.3 * ringB.next());
      double hair = closed * 1.5 * crunch.process(n).band * std::exp(-(t - 0.045) / 0.008);
      b.addPanned(start + static_cast<long long>(i), 0.6 * sliding + ring + hair, pan);
    }
  }
  addReverb(b, 0.25, 0.5, 0.1);
  finish(b, 0.1);
  return b;
}

// The straight razor: two long, slow scrapes, gritty with stubble, with a faint steel ring.
AudioBuffer razorWork() {
  AudioBuffer b(2, framesFor(1.1));
  Random rng(1601), grit(1602);
  const double kStrokes[] = {0.0, 0.55};
  for (int k = 0; k < 2; ++k) {
    long long start = frameAt(kStrokes[k]);
    StateVariableFilter scrape, gritSmooth;
    scrape.set(3300.0 - 300.0 * k, 3.0);
    gritSmooth.set(300.0, 0.7);
    Rotor ring(6400.0);
    constexpr double kSeconds = 0.45;
    for (std::size_t i = 0; i < framesFor(kSeconds); ++i) {
      double t = timeOf(i);
      double stroke = std::sin(kPi * std::pow(t / kSeconds, 0.7));
      double rough = 0.4 + 2.5 * std::fabs(gritSmooth.process(grit.bipolar()).low);
      double v = stroke * (rough * scrape.process(rng.bipolar()).band + 0.04 * ring.next());
      b.addPanned(start + static_cast<long long>(i), v, 0.2 - 0.4 * t / kSeconds);
    }
  }
  addReverb(b, 0.2, 0.6, 0.08);
  finish(b, 0.08);
  return b;
}

// The duster brush: two soft swishes across the neck, left to right and back.
AudioBuffer brushWork() {
  AudioBuffer b(2, framesFor(0.9));
  Random rng(1701);
  const double kSwishes[] = {0.0, 0.42};
  for (int k = 0; k < 2; ++k) {
    long long start = frameAt(kSwishes[k]);
    StateVariableFilter soft;
    constexpr double kSeconds = 0.4;
    for (std::size_t i = 0; i < framesFor(kSeconds); ++i) {
      double t = timeOf(i);
      double x = t / kSeconds;
      soft.set(900.0 + 1300.0 * std::sin(kPi * x), 0.7);
      double swell = std::pow(std::sin(kPi * (0.1 + 0.85 * x)), 1.5);
      double pan = k == 0 ? -0.5 + x : 0.5 - x;
      b.addPanned(start + static_cast<long long>(i), swell * soft.process(rng.bipolar()).low, pan);
    }
  }
  addReverb(b, 0.2, 0.6, 0.08);
  finish(b, 0.06);
  return b;
}

}  // namespace sfxgen
