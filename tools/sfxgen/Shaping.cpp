/*
 * Reworks a rendered buffer in place, adding reflections and then trimming, fading and levelling
 * it; finish belongs last, since any later echo would change the level it set.
 */
#include "Shaping.h"

#include <algorithm>

#include "Dsp.h"
#include "Room.h"

namespace sfxgen {

void addReverb(AudioBuffer& b, double size, double damping, double wet, double preDelay) {
  // The room reads its send while adding into b, so the send must be an untouched copy.
  AudioBuffer dry = b;
  Room room(size, damping, preDelay);
  room.apply(dry, b, wet);
}

void addSlap(AudioBuffer& b, double delay, double gain) {
  auto d = frameAt(delay);
  for (int c = 0; c < b.channels(); ++c) {
    auto& ch = b.channel(c);
    // Running backwards keeps ch[i - d] unechoed when it is read, so there is one echo, not a
    // chain.
    for (std::size_t i = ch.size(); i-- > static_cast<std::size_t>(d);)
      ch[i] += static_cast<float>(gain * ch[i - static_cast<std::size_t>(d)]);
  }
}

void finish(AudioBuffer& b, double fadeOut) {
  std::size_t n = b.frames();
  std::size_t fadeIn = framesFor(0.0015);
  std::size_t fadeLen = std::min(n, framesFor(fadeOut));
  for (int c = 0; c < b.channels(); ++c) {
    auto& ch = b.channel(c);
    OnePole dcBlock(20.0);
    for (std::size_t i = 0; i < n; ++i) {
      double v = dcBlock.high(ch[i]);
      if (i < fadeIn) v *= smoothRamp(static_cast<double>(i) / static_cast<double>(fadeIn));
      if (i + fadeLen >= n) v *= 1.0 - smoothRamp(static_cast<double>(i + fadeLen - n + 1) / static_cast<double>(fadeLen));
      ch[i] = static_cast<float>(v);
    }
  }
  double loud = b.loudness(framesFor(0.1));
  double peak = b.peak();
  if (loud <= 0.0 || peak <= 0.0) return;
  // The smaller gain wins: loudness 0.1 asks for 1.7, but a peak of 0.6 allows only 1.4.
  b.scale(std::min(kTargetLoudness / loud, kPeakCeiling / peak));
}

}  // namespace sfxgen
