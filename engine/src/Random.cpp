#include "engine/Random.h"

namespace engine {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 g(12345);
    return g;
}

void Random::seed(uint64_t s) { generator().seed(s); }

float Random::value() {
    // 24 bits of randomness over 2^24 - 1 gives exactly 0 and exactly 1 as possible results.
    constexpr uint64_t kMax = (1u << 24) - 1;
    uint64_t r = generator()() >> 40;
    return static_cast<float>(static_cast<double>(r) / static_cast<double>(kMax));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int64_t> d(a, static_cast<int64_t>(b) - 1);
    return static_cast<int>(d(generator()));
}

float Random::range(float a, float b) {
    if (b <= a) return a;
    return a + (b - a) * value();
}

}  // namespace engine
