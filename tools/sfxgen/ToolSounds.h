#pragma once
// The sounds of the barber's tools at work: short, soft and close, heard under the interface
// sounds while a step of a haircut runs.

#include "AudioBuffer.h"

namespace sfxgen {

AudioBuffer hairCombWork();
AudioBuffer afroCombWork();
AudioBuffer clipperWork();
AudioBuffer trimmerWork();
AudioBuffer scissorWork();
AudioBuffer razorWork();
AudioBuffer brushWork();

}  // namespace sfxgen
