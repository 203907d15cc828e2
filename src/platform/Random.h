#pragma once
// Uniform random numbers; seedable so that tests and scenarios repeat exactly.
#include <cstdint>
#include <random>

namespace tw {

class Random {
public:
    explicit Random(uint32_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    // Integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
    }
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(gen_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

}  // namespace tw
