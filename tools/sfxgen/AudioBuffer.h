#pragma once
// A block of float samples, one vector per channel, full scale at +-1.

#include <cstddef>
#include <vector>

namespace sfxgen {

class AudioBuffer {
 public:
  // A circular buffer wraps writes that fall outside it back into it, so a note tail that runs
  // past the end of a loop sounds again at its start, as it would while the loop repeats.
  AudioBuffer(int channels, std::size_t frames, bool circular = false);

  int channels() const { return static_cast<int>(data_.size()); }
  std::size_t frames() const { return data_.empty() ? 0 : data_[0].size(); }
  bool circular() const { return circular_; }

  std::vector<float>& channel(int c) { return data_[static_cast<std::size_t>(c)]; }
  const std::vector<float>& channel(int c) const { return data_[static_cast<std::size_t>(c)]; }

  void add(int c, long long frame, double value);
  // Places a mono value in the stereo field with an equal-power pan from -1 (left) to +1
  // (right). A mono buffer takes the value as it is.
  void addPanned(long long frame, double value, double pan);
  // Adds `gain` times another buffer of the same length (a mono source feeds both sides).
  void mix(const AudioBuffer& other, double gain);

  void scale(double gain);
  double peak() const;
  // The loudest RMS over windows of `window` frames, measured on the sum of the channels after a
  // gentle high-pass, so a low hum does not count for more than the ear gives it.
  double loudness(std::size_t window) const;

 private:
  std::vector<std::vector<float>> data_;
  bool circular_;
};

}  // namespace sfxgen
