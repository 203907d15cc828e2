#include "Room.h"

#include <algorithm>

#include "Dsp.h"

namespace sfxgen {

namespace {
// Mutually prime-ish lengths (in samples) so the echoes never pile up on one pitch.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr int kRightOffset = 23;
// The combs sum eight strong feedback paths; this keeps their sum near the input level.
constexpr float kInputGain = 0.015f;
}  // namespace

Room::Room(double size, double damping, double preDelay)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0))) {
  for (int s = 0; s < 2; ++s) {
    Side& side = sides_[s];
    int offset = s == 0 ? 0 : kRightOffset;
    for (int len : kCombLengths) side.combs.push_back({std::vector<float>(static_cast<std::size_t>(len + offset), 0.0f)});
    for (int len : kAllpassLengths) side.allpasses.push_back({std::vector<float>(static_cast<std::size_t>(len + offset), 0.0f)});
    side.pre.assign(std::max<std::size_t>(1, framesFor(preDelay)), 0.0f);
  }
}

float Room::step(Side& side, float input) {
  float delayed = side.pre[side.prePos];
  side.pre[side.prePos] = input;
  side.prePos = (side.prePos + 1) % side.pre.size();

  float in = delayed * kInputGain;
  float out = 0.0f;
  for (Comb& c : side.combs) {
    float y = c.line[c.pos];
    c.store = y * (1.0f - damping_) + c.store * damping_;
    c.line[c.pos] = in + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    out += y;
  }
  for (Allpass& a : side.allpasses) {
    float b = a.line[a.pos];
    a.line[a.pos] = out + b * 0.5f;
    a.pos = (a.pos + 1) % a.line.size();
    out = b - out;
  }
  return out;
}

void Room::apply(const AudioBuffer& send, AudioBuffer& out, double wet) {
  std::size_t n = std::min(send.frames(), out.frames());
  int passes = send.circular() ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    bool keep = pass == passes - 1;
    for (std::size_t i = 0; i < n; ++i) {
      float l = send.channel(0)[i];
      float r = send.channel(std::min(1, send.channels() - 1))[i];
      // Each side of the room hears a little of the other, which widens a centred source.
      float yl = step(sides_[0], 0.8f * l + 0.2f * r);
      float yr = step(sides_[1], 0.8f * r + 0.2f * l);
      if (!keep) continue;
      if (out.channels() == 1) {
        out.add(0, static_cast<long long>(i), wet * 0.5 * (yl + yr));
      } else {
        out.add(0, static_cast<long long>(i), wet * yl);
        out.add(1, static_cast<long long>(i), wet * yr);
      }
    }
  }
}

}  // namespace sfxgen
