#pragma once
// The instruments every sound is played on. Each voice adds one note into a buffer at a place
// in time and in the stereo field; in a circular buffer its tail wraps round to the start.

#include <cstdint>
#include <span>

#include "AudioBuffer.h"

namespace sfxgen {

struct Placement {
  double start = 0.0;  // seconds
  double gain = 1.0;
  double pan = 0.0;    // -1 left .. +1 right
};

// One partial of a bell: its frequency as a multiple of the strike note, its level and how long
// it rings (time constant in seconds). Real bells are inharmonic, and the upper partials die first.
struct Partial {
  double ratio;
  double amp;
  double decay;
};

// A struck bell: the given partials, a faint detuned twin of the lowest one so the tone slowly
// beats and shimmers, and a tiny soft strike at the start.
void bell(AudioBuffer& out, const Placement& at, double hz, std::span<const Partial> partials,
          double seconds, double shimmerHz = 2.0);

// The glockenspiel-like bell used for sparkles and chimes.
void glock(AudioBuffer& out, const Placement& at, double hz, double seconds);

// A soft electric piano: a sine bent by a second sine of the same pitch, the bend fading fast,
// so the attack has a gentle bark that mellows into a round tone; plus a quiet tine tick.
void electricPiano(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity);

// A vibraphone-like mallet: a ringing fundamental, a quickly fading fourth-harmonic partial for
// the knock of the mallet, and a slow tremolo.
void mallet(AudioBuffer& out, const Placement& at, double hz, double velocity, double ring);

// A plucked string (a burst of soft noise circulating in a delay line one period long, losing a
// little brightness each trip round), warm like a nylon guitar or a harp.
void pluck(AudioBuffer& out, const Placement& at, double hz, double velocity, double decaySeconds,
           double brightness, std::uint64_t seed);

// A soft brass section: two slightly detuned sawtooth voices through a low-pass that opens at
// the attack and settles, with a vibrato that comes in on held notes.
void softBrass(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity);

// A round bass: sine with a little second and third harmonic and a plucked decay.
void bass(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity);

// A breathy whistle for sustained melody notes.
void flute(AudioBuffer& out, const Placement& at, double hz, double hold, double velocity,
           std::uint64_t seed);

// Drums, kept light: a soft kick, a clap with a little snare body, and a shaker.
void kick(AudioBuffer& out, const Placement& at);
void clap(AudioBuffer& out, const Placement& at, std::uint64_t seed);
void shaker(AudioBuffer& out, const Placement& at, double velocity, std::uint64_t seed);

}  // namespace sfxgen
