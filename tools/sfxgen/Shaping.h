#pragma once
// The finishing touches every effect shares: a room, a slap echo, clean ends and one level.

#include <cstddef>

#include "AudioBuffer.h"
#include "Dsp.h"

namespace sfxgen {

// Every effect is levelled to the same loudness so the volumes in the sound data are the only
// balance between them; the peak ceiling keeps a margin below full scale on any player.
inline constexpr double kTargetLoudness = 0.17;  // about -15 dB, weighted RMS over 100 ms
inline constexpr double kPeakCeiling = 0.84;     // about -1.5 dB

void addReverb(AudioBuffer& b, double size, double damping, double wet, double preDelay = 0.012);

// A single short reflection, as from a nearby wall: keeps a tiny sound from feeling dry.
void addSlap(AudioBuffer& b, double delay, double gain);

// Removes any offset, opens without a click, closes to silence over `fadeOut` seconds and
// levels the sound.
void finish(AudioBuffer& b, double fadeOut);

inline double timeOf(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

}  // namespace sfxgen
