#pragma once
// Small building blocks shared by every voice: pitch, time, noise, envelopes and filters.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace sfxgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Note numbers: 69 is the A at 440 Hz, 60 is middle C, one step per semitone.
inline double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline std::size_t framesFor(double seconds) {
  return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

inline long long frameAt(double seconds) { return std::llround(seconds * kSampleRate); }

// Our own generator rather than the standard distributions: their output differs between
// library versions, and the sounds must come out bit for bit the same on every build.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
  }
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1): white noise.
  double bipolar() { return 2.0 * uniform() - 1.0; }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

// A raised-cosine ramp from 0 to 1 as x goes from 0 to 1. Every fade in the game's sounds uses
// it: a straight ramp has corners that the ear hears as a faint tick.
inline double smoothRamp(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

// Rises over `attack`, holds until `releaseStart`, then falls to silence over `release`.
inline double gate(double t, double attack, double releaseStart, double release) {
  double rise = attack > 0.0 ? smoothRamp(t / attack) : 1.0;
  double fall = t <= releaseStart ? 1.0 : 1.0 - smoothRamp((t - releaseStart) / release);
  return rise * fall;
}

// A sine at a fixed frequency made by turning a unit phasor a step each sample; far cheaper than
// calling sin() and exact enough for notes of a few seconds.
class Rotor {
 public:
  Rotor(double hz, double phase = 0.0)
      : c_(std::cos(phase)), s_(std::sin(phase)), dc_(std::cos(kTwoPi * hz / kSampleRate)),
        ds_(std::sin(kTwoPi * hz / kSampleRate)) {}
  double next() {
    double v = s_;
    double c = c_ * dc_ - s_ * ds_;
    s_ = s_ * dc_ + c_ * ds_;
    c_ = c;
    return v;
  }

 private:
  double c_, s_, dc_, ds_;
};

// A per-sample exponential decay with time constant `tau` seconds.
class Decay {
 public:
  explicit Decay(double tau, double start = 1.0)
      : value_(start), factor_(std::exp(-1.0 / (tau * kSampleRate))) {}
  double next() {
    double v = value_;
    value_ *= factor_;
    return v;
  }

 private:
  double value_, factor_;
};

// A two-pole state-variable filter in the trapezoidal form: it stays stable and quiet while its
// cutoff is swept every sample, which the whooshes and the brass need.
class StateVariableFilter {
 public:
  struct Output {
    double low, band, high;
  };
  void set(double cutoffHz, double q) {
    double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    double g = std::tan(kPi * fc / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Output process(double v0) {
    double v3 = v0 - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, v0 - k_ * v1 - v2};
  }

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole smoothing filter: low-pass output, and the matching high-pass as input minus it.
class OnePole {
 public:
  explicit OnePole(double cutoffHz) : a_(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate)) {}
  double low(double x) {
    z_ += a_ * (x - z_);
    return z_;
  }
  double high(double x) { return x - low(x); }

 private:
  double a_;
  double z_ = 0.0;
};

}  // namespace sfxgen
