#pragma once
// A small stereo room: parallel damped feedback combs into a chain of allpasses, with slightly
// different delay lengths on the two sides so the tail spreads wide instead of sitting centre.

#include <cstddef>
#include <vector>

#include "AudioBuffer.h"

namespace sfxgen {

class Room {
 public:
  // size 0..1 lengthens the tail, damping 0..1 darkens it, preDelay in seconds keeps the dry
  // attack clear of the first reflections.
  Room(double size, double damping, double preDelay = 0.012);

  // Adds the room's answer to `send` into `out`, `wet` times. For a circular buffer the send is
  // played through the room twice and only the second pass is kept: the tail of the loop's end
  // then rings on into its start, as it does when the music repeats.
  void apply(const AudioBuffer& send, AudioBuffer& out, double wet);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t pos = 0;
  };
  struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    std::vector<float> pre;
    std::size_t prePos = 0;
  };

  float step(Side& side, float input);

  Side sides_[2];
  float feedback_;
  float damping_;
};

}  // namespace sfxgen
