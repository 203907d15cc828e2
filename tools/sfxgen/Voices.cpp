/*
 * Synthesises single notes and drum hits and mixes them into a buffer the caller owns. Each voice
 * turns its placement into a start frame, computes one mono sample at a time from oscillators,
 * noise and decays, shapes it with an envelope that opens and closes smoothly, and adds it at the
 * placement's gain and pan. Nothing is kept between calls, so notes may overlap and be rendered in
 * whatever order suits the caller. Noise comes from a seed, either passed in or derived from the
 * note, so the same arguments give the same sound.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Dsp.h"

namespace sfxgen {

namespace {

// Nothing above this goes into a partial: it would only add hiss and risk aliasing.
constexpr double kTopHz = 12000.0;

// Derives a repeatable noise seed from position and pitch, so rendering a note again gives the
// same strike. Pitch counts in sixteenths of a hertz: frame 0 at 440 Hz gives 7040.
std::uint64_t seedFor(long long frame, double hz) {
  return static_cast<std::uint64_t>(frame) * 7919u + static_cast<std::uint64_t>(hz * 16.0);
}

// Gentle fade over the last `fraction` of a note so nothing is ever cut off mid-wave.
double tailFade(double t, double seconds, double fraction) {
  // With seconds 0.32 and fraction 0.3 the fade begins at 0.224 s and lasts 0.096 s. The fraction
  // must be above zero, as it ends up in the divisor.
  double fadeStart = seconds * (1.0 - fraction);
  return 1.0 - smoothRamp((t - fadeStart) / (seconds * fraction));
}

}  // namespace

// Sums one decaying sine per partial, adds a very short burst of filtered noise for the strike,
// and closes the last quarter of the note with a fade.
void bell(AudioBuffer& out, const Placement& at, double hz, std::span<const Partial> partials,
          double seconds, double shimmerHz) {
  long long start = frameAt(at.start);
  std::size_t n = framesFor(seconds);
  std::vector<Rotor> rotors;
  std::vector<Decay> decays;
  std::vector<double> amps;
  for (std::size_t k = 0; k < partials.size(); ++k) {
    const Partial& p = partials[k];
    // A skipped partial adds to none of the three vectors, so index k in the mixing loop still
    // means the same partial in each. At 2637 Hz a ratio of 4.25 stays (11207 Hz) and 6.63 goes
    // (17483 Hz).
    if (hz * p.ratio >= kTopHz) continue;
    rotors.emplace_back(hz * p.ratio, 0.7 * static_cast<double>(k));
    decays.emplace_back(p.decay);
    amps.push_back(p.amp);
  }
  // The first partial is taken as the fundamental and gets a quieter twin shimmerHz above it, so
  // the pair beats that many times a second. The twin dies sooner, which lets the beating fade out
  // before the note does.
  if (!partials.empty()) {
    rotors.emplace_back(hz * partials[0].ratio + shimmerHz, 1.3);
    decays.emplace_back(partials[0].decay * 0.85);
    amps.push_back(partials[0].amp * 0.3);
  }
  Random rng(seedFor(start, hz));
  OnePole strikeTone(3500.0);
  Decay strike(0.0015);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.0;
    for (std::size_t k = 0; k < rotors.size(); ++k) sum += amps[k] * decays[k].next() * rotors[k].next();
    sum += 0.12 * strike.next() * strikeTone.low(rng.bipolar());
    double env = smoothRamp(t / 0.0012) * tailFade(t, seconds, 0.25);
    out.addPanned(start + static_cast<long long>(i), at.gain * env * sum, at.pan);
  }
}

void glock(AudioBuffer& out, const Placement& at, double hz, double seconds) {
  // The modes of a free bar: 1, 2.76, 5.40, 8.93 times the strike note.
  static const Partial kBar[] = {{1.0, 1.0, 0.42}, {2.756, 0.32, 0.16}, {5.404, 0.11, 0.07}, {8.933, 0.04, 0.035}};
  // The decays in the table are fixed, so seconds only decides where the note is closed: 0.4 s
  // starts the fade at 0.3 s, however much the bar is still ringing.
  bell(out, at, hz, kBar, seconds, 1.5);
}

// Frequency modulation with the modulator at the note's own pitch, which keeps the overtones
// harmonic. The hold is the time the key is down; the release comes on top, so the note takes hold
// + 0.3 s in the buffer.
void electricPiano(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity) {
  constexpr double kRelease = 0.3;
  long long start = frameAt(at.start);
  double seconds = hold + kRelease;
  std::size_t n = framesFor(seconds);
  Rotor modulator(hz);
  // The cap takes over above about 786 Hz; a 1760 Hz note would otherwise put this partial at
  // 24640 Hz.
  Rotor tine(std::min(hz * 14.0, 11000.0));
  Decay bark(0.35);
  Decay tick(0.012);
  // Low notes ring longer than high ones, as on the real instrument.
  Decay body(2.2 * std::sqrt(261.6 / hz));
  double phase = 0.0;
  double step = kTwoPi * hz / kSampleRate;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The index sets the brightness: at full velocity it falls from about 1.4 to 0.2, a bright
    // attack mellowing into almost a pure sine. Velocity also scales the output, so soft notes are
    // both duller and quieter.
    double index = velocity * (0.2 + 1.2 * bark.next());
    double v = std::sin(phase + index * modulator.next());
    phase += step;
    // Taking off a whole turn leaves the sine unchanged and keeps the phase small, so precision
    // does not drift on long notes.
    if (phase > kTwoPi) phase -= kTwoPi;
    v += 0.07 * velocity * tick.next() * tine.next();
    double env = gate(t, 0.002, hold, kRelease) * body.next();
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * v, at.pan);
  }
}

void mallet(AudioBuffer& out, const Placement& at, double hz, double velocity, double ring) {
  long long start = frameAt(at.start);
  // The length follows the ring: 0.2 s gives a 0.7 s note whose last 0.21 s is the fade.
  double seconds = ring * 3.5;
  std::size_t n = framesFor(seconds);
  Rotor fundamental(hz);
  Rotor knock(hz * 4.0, 0.5);
  Rotor click(std::min(hz * 10.0, kTopHz), 1.0);
  Rotor tremolo(5.5, 0.0);
  Decay ringDecay(ring), knockDecay(0.09), clickDecay(0.02);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double v = ringDecay.next() * fundamental.next() * (1.0 + 0.12 * tremolo.next());
    // Velocity applies here and again in the output gain, so a hit at 0.5 has half the fundamental
    // but a quarter of the knock and click.
    v += 0.3 * velocity * knockDecay.next() * knock.next();
    v += 0.06 * velocity * clickDecay.next() * click.next();
    double env = smoothRamp(t / 0.0015) * tailFade(t, seconds, 0.3);
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * v, at.pan);
  }
}

// A plucked string as a feedback delay line: a noise burst one period long goes round a loop that
// averages and slightly weakens it on each trip, so the noise settles into a pitched, fading tone.
void pluck(AudioBuffer& out, const Placement& at, double hz, double velocity, double decaySeconds,
           double brightness, std::uint64_t seed) {
  long long start = frameAt(at.start);
  double seconds = decaySeconds * 1.1;
  std::size_t n = framesFor(seconds);
  // The two-point average in the loop adds half a sample of delay; take it off the line.
  double delay = static_cast<double>(kSampleRate) / hz - 0.5;
  // The loop is travelled hz times a second, so this gain brings the level to a thousandth (-60
  // dB) after decaySeconds. At 200 Hz and 1 s that is 200 trips at about 0.966 each.
  double loopGain = std::pow(0.001, 1.0 / (decaySeconds * hz));

  std::size_t burstLen = static_cast<std::size_t>(std::ceil(delay));
  std::vector<double> burst(burstLen);
  Random rng(seed);
  OnePole soften(hz * (2.0 + 10.0 * brightness));
  for (double& b : burst) b = soften.low(rng.bipolar());
  // A burst with any offset would circulate as a slowly dying DC step.
  double mean = 0.0;
  for (double b : burst) mean += b;
  mean /= static_cast<double>(burstLen);
  // The tiny floor keeps the division by burstPeak below defined even if the burst comes out all
  // zero.
  double burstPeak = 1e-9;
  for (double& b : burst) {
    b -= mean;
    burstPeak = std::max(burstPeak, std::fabs(b));
  }

  std::vector<double> y(n, 0.0);
  // A period is rarely a whole number of samples, so reads interpolate to keep the note in tune:
  // position 10.25 is three quarters of y[10] and one quarter of y[11]. Positions before the start
  // are silence.
  auto read = [&](double pos) {
    if (pos < 0.0) return 0.0;
    auto i0 = static_cast<std::size_t>(pos);
    double f = pos - static_cast<double>(i0);
    return y[i0] * (1.0 - f) + y[i0 + 1] * f;
  };
  for (std::size_t i = 0; i < n; ++i) {
    double now = static_cast<double>(i);
    // Averaging two neighbouring samples is a mild low-pass, so high overtones lose more on each
    // trip and die first, as on a string.
    double fb = loopGain * 0.5 * (read(now - delay) + read(now - delay - 1.0));
    double e = i < burstLen ? burst[i] / burstPeak : 0.0;
    y[i] = e + fb;
  }
  // This filter sits outside the loop, so it colours the tone without changing the pitch or the
  // decay.
  OnePole warm(std::min(hz * 8.0, 9000.0));
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = smoothRamp(t / 0.001) * tailFade(t, seconds, 0.3);
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * warm.low(y[i]), at.pan);
  }
}

void softBrass(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity) {
  constexpr double kRelease = 0.16;
  long long start = frameAt(at.start);
  double seconds = hold + kRelease;
  std::size_t n = framesFor(seconds);
  // Limits the saw to harmonics up to 12 kHz, at least 1 and at most 24: 784 Hz gets 15, while 440
  // Hz would get 27 and is held to 24.
  int harmonics = std::clamp(static_cast<int>(12000.0 / hz), 1, 24);
  // The two voices lie half a percent apart, so at 400 Hz they beat about twice a second.
  const double detune[2] = {0.9975, 1.0025};
  double phase[2] = {0.0, 1.1};
  StateVariableFilter filter;
  Rotor vibrato(5.2);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Vibrato waits 0.18 s and then grows over 0.25 s, so short notes stay almost straight.
    double vib = 0.004 * smoothRamp((t - 0.18) / 0.25) * vibrato.next();
    double saw = 0.0;
    for (int v = 0; v < 2; ++v) {
      phase[v] += kTwoPi * hz * detune[v] * (1.0 + vib) / kSampleRate;
      if (phase[v] > kTwoPi) phase[v] -= kTwoPi;
      // sin(k x) by the Chebyshev recurrence: one sin and one cos per sample, not one per harmonic.
      double s1 = std::sin(phase[v]), c2 = 2.0 * std::cos(phase[v]);
      double prev = 0.0, cur = s1;
      for (int k = 1; k <= harmonics; ++k) {
        // Weighting harmonic k by 1/k gives the sawtooth spectrum.
        saw += cur / k;
        double next = c2 * cur - prev;
        prev = cur;
        cur = next;
      }
    }
    // The filter opens with the breath of the attack and settles back: that swell is what makes
    // the tone read as brass rather than a buzzy synth.
    double open = smoothRamp(t / 0.035) * (0.35 + 0.65 * std::exp(-std::max(0.0, t - 0.035) / 0.22));
    // At velocity 0.9 the cutoff rises from 1.2 to 5.7 times the pitch, then settles towards 2.8
    // times.
    filter.set(hz * (1.2 + 5.0 * velocity * open), 0.8);
    double v = filter.process(0.5 * saw).low;
    double env = gate(t, 0.018, hold, kRelease);
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * v, at.pan);
  }
}

void bass(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity) {
  constexpr double kRelease = 0.07;
  long long start = frameAt(at.start);
  double seconds = hold + kRelease;
  std::size_t n = framesFor(seconds);
  Rotor h1(hz), h2(hz * 2.0, 0.3), h3(hz * 3.0, 0.6), h5(hz * 5.0, 0.9);
  Decay pluckDecay(0.18), thumb(0.03);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Each call to next() advances the decay, so it is drawn once per sample and shared; the
    // harmonics and the envelope below then fade together.
    double p = pluckDecay.next();
    double v = h1.next() + (0.22 + 0.2 * p) * h2.next() + 0.1 * p * h3.next() + 0.08 * thumb.next() * h5.next();
    double env = gate(t, 0.005, hold, kRelease) * (0.6 + 0.4 * p);
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * v, at.pan);
  }
}

void flute(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity,
           std::uint64_t seed) {
  constexpr double kRelease = 0.12;
  long long start = frameAt(at.start);
  double seconds = hold + kRelease;
  std::size_t n = framesFor(seconds);
  Rotor vibrato(5.0, 0.4);
  Random rng(seed);
  StateVariableFilter breath;
  // The breath noise is centred on the second harmonic, so it blends with the note instead of
  // hissing above it.
  breath.set(std::min(hz * 2.0, 9000.0), 2.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double vib = 0.004 * smoothRamp((t - 0.15) / 0.3) * vibrato.next();
    phase += kTwoPi * hz * (1.0 + vib) / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    double v = std::sin(phase) + 0.12 * std::sin(2.0 * phase);
    v += 0.25 * breath.process(rng.bipolar()).band;
    double env = gate(t, 0.04, hold, kRelease);
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * v, at.pan);
  }
}

void kick(AudioBuffer& out, const Placement& at) {
  constexpr double kSeconds = 0.42;
  long long start = frameAt(at.start);
  std::size_t n = framesFor(kSeconds);
  Random rng(seedFor(start, 1.0));
  OnePole clickTone(2500.0);
  Decay body(0.16), click(0.002);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The pitch drops from a soft thump to a low round tone.
    double hz = 48.0 + 100.0 * std::exp(-t / 0.028);
    // The pitch moves on every sample, from 148 Hz to about 85 Hz after 28 ms, so the phase is
    // accumulated; computing it from t times hz would bend the sweep.
    phase += kTwoPi * hz / kSampleRate;
    double v = body.next() * std::sin(phase) + 0.12 * click.next() * clickTone.low(rng.bipolar());
    double env = smoothRamp(t / 0.0015) * tailFade(t, kSeconds, 0.3);
    out.addPanned(start + static_cast<long long>(i), at.gain * env * v, at.pan);
  }
}

void clap(AudioBuffer& out, const Placement& at, std::uint64_t seed) {
  constexpr double kSeconds = 0.32;
  long long start = frameAt(at.start);
  std::size_t n = framesFor(kSeconds);
  Random rng(seed);
  StateVariableFilter band;
  band.set(1400.0, 1.1);
  OnePole top(7000.0);
  Rotor bodyTone(195.0);
  Decay bodyDecay(0.035);
  // A clap is a few hands a few milliseconds apart, then the room.
  const double kBursts[] = {0.0, 0.008, 0.017};
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = 0.0;
    // Taking the largest burst rather than the sum keeps the peak at 1. The first has fallen to
    // about 0.1 when the second starts, so the hits stay distinct.
    for (double b : kBursts)
      if (t >= b) env = std::max(env, std::exp(-(t - b) / 0.0035));
    // The room tail enters at 0.7 after the last burst and fades far more slowly.
    if (t >= 0.025) env = std::max(env, 0.7 * std::exp(-(t - 0.025) / 0.06));
    double noise = top.low(band.process(rng.bipolar()).band);
    double v = 2.2 * env * noise + 0.25 * bodyDecay.next() * bodyTone.next();
    double shape = smoothRamp(t / 0.001) * tailFade(t, kSeconds, 0.3);
    out.addPanned(start + static_cast<long long>(i), at.gain * shape * v, at.pan);
  }
}

void shaker(AudioBuffer& out, const Placement& at, double velocity, std::uint64_t seed) {
  constexpr double kSeconds = 0.11;
  long long start = frameAt(at.start);
  std::size_t n = framesFor(kSeconds);
  Random rng(seed);
  StateVariableFilter high, top;
  high.set(6000.0, 0.7);
  top.set(10000.0, 0.6);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Beads take a moment to hit the shell, so the attack is soft rather than a tick.
    double env = smoothRamp(t / 0.01) * std::exp(-std::max(0.0, t - 0.01) / 0.028) * tailFade(t, kSeconds, 0.3);
    // High-pass then low-pass leaves a band of roughly 6 to 10 kHz, bright but without the
    // harshest top.
    double v = top.process(high.process(rng.bipolar()).high).low;
    out.addPanned(start + static_cast<long long>(i), at.gain * velocity * env * v, at.pan);
  }
}

}  // namespace sfxgen
