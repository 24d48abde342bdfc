#include "engine/RandomStream.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

RandomStream::RandomStream(uint64_t seed) { reseed(seed); }

void RandomStream::reseed(uint64_t seed) {
    // splitmix64 never gives four zero words in a row, so the state is never all zero.
    for (auto& w : s_) w = splitmix64(seed);
    drawn_ = 0;
}

uint64_t RandomStream::splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RandomStream::next(uint64_t (&s)[4]) {
    uint64_t result = rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

uint64_t RandomStream::bits() {
    ++drawn_;
    return next(s_);
}

uint64_t RandomStream::peek() const {
    uint64_t copy[4] = {s_[0], s_[1], s_[2], s_[3]};
    return next(copy);
}

float RandomStream::unitFromBits(uint64_t word) {
    constexpr double kMax = static_cast<double>((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(word >> 40) / kMax);
}

float RandomStream::value() { return unitFromBits(bits()); }

int RandomStream::range(int a, int b) {
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Words below 2^64 mod span would make the low results one more likely than the rest;
    // drawing again in that case (at worst about one draw in 2^32) keeps every result equal.
    uint64_t tooLow = (0 - span) % span;
    uint64_t r = bits();
    while (r < tooLow) r = bits();
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float RandomStream::range(float a, float b) {
    if (!(b > a)) return a;
    double v = value();
    // Weighting the ends (rather than a + (b - a) * v) cannot overflow on the widest ranges
    // and gives exactly a at 0 and exactly b at 1; rounding may still step just outside.
    double r = static_cast<double>(a) * (1 - v) + static_cast<double>(b) * v;
    return std::clamp(static_cast<float>(r), a, b);
}

Vec2 RandomStream::insideUnitCircle() {
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vec3 RandomStream::insideUnitSphere() {
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        float z = range(-1.0f, 1.0f);
        Vec3 s{x, y, z};
        if (s.sqrMagnitude() <= 1.0f) return s;
    }
}

}  // namespace engine
