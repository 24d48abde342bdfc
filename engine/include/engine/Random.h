#pragma once
// The game's one seedable random source.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(uint64_t s);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform integer in [a, b); returns a when b <= a.
    static int range(int a, int b);
    // Uniform float in [a, b], both ends included.
    static float range(float a, float b);
    static std::mt19937_64& generator();
};

}  // namespace engine
