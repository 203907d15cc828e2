/*
 * Sums samples into per-channel float vectors and measures the result. Single-sample writes pass
 * through add, the one place that wraps, while mix, scale and the meters walk the vectors
 * directly. Nothing clips, so sums may exceed full scale until scaled down.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace sfxgen {

AudioBuffer::AudioBuffer(int channels, std::size_t frames, bool circular)
    : data_(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f)),
      circular_(circular) {}

void AudioBuffer::add(int c, long long frame, double value) {
  auto n = static_cast<long long>(frames());
  if (n == 0) return;
  if (frame < 0 || frame >= n) {
    if (!circular_) return;
    // The remainder keeps the sign of frame: with 100 frames, -1 stays -1 and the next line makes
    // it 99.
    frame %= n;
    if (frame < 0) frame += n;
  }
  data_[static_cast<std::size_t>(c)][static_cast<std::size_t>(frame)] += static_cast<float>(value);
}

void AudioBuffer::addPanned(long long frame, double value, double pan) {
  if (channels() == 1) {
    add(0, frame, value);
    return;
  }
  // Maps pan to 0 through pi/2; centre gives pi/4, about 0.707 of the value per side.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  add(0, frame, value * std::cos(angle));
  add(1, frame, value * std::sin(angle));
}

void AudioBuffer::mix(const AudioBuffer& other, double gain) {
  std::size_t n = std::min(frames(), other.frames());
  for (int c = 0; c < channels(); ++c) {
    // Missing source channels repeat its last one; a mono destination takes only channel 0.
    const auto& src = other.channel(std::min(c, other.channels() - 1));
    auto& dst = channel(c);
    for (std::size_t i = 0; i < n; ++i) dst[i] += static_cast<float>(gain * src[i]);
  }
}

void AudioBuffer::scale(double gain) {
  for (auto& ch : data_)
    for (auto& s : ch) s = static_cast<float>(s * gain);
}

double AudioBuffer::peak() const {
  double p = 0.0;
  for (const auto& ch : data_)
    for (float s : ch) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

double AudioBuffer::loudness(std::size_t window) const {
  std::size_t n = frames();
  if (n == 0) return 0.0;
  // Needs n of at least 1, hence the early return.
  window = std::clamp<std::size_t>(window, 1, n);
  std::vector<double> power(n, 0.0);
  for (const auto& ch : data_) {
    OnePole weight(150.0);
    for (std::size_t i = 0; i < n; ++i) {
      double v = weight.high(ch[i]);
      power[i] += v * v / static_cast<double>(channels());
    }
  }
  double sum = 0.0, best = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += power[i];
    // With window 3, i = 3 drops power[0], leaving samples 1 to 3.
    if (i >= window) sum -= power[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return std::sqrt(std::max(0.0, best) / static_cast<double>(window));
}

}  // namespace sfxgen
