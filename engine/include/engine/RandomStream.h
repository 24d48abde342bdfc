#pragma once
// One stream of random numbers: a xoshiro256** generator whose state is filled by splitmix64,
// with the range mappings written here rather than taken from the standard library, whose
// distributions give different numbers on different library versions. The same seed gives the
// same numbers everywhere.
#include "engine/Math.h"

#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0);
    void reseed(uint64_t seed);

    // The next 64 raw bits.
    uint64_t bits();
    // What bits() would give next, without drawing it.
    uint64_t peek() const;
    // How many 64-bit words were drawn since the last seeding.
    uint64_t drawn() const { return drawn_; }

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform integer in [a, b), without modulo bias; a when b <= a.
    int range(int a, int b);
    // Uniform float in [a, b], both ends included; a when b <= a.
    float range(float a, float b);

    // Uniform points inside the unit circle and the unit sphere (edge included), drawn by
    // rejection: pairs or triples of range(-1, 1) in the order x, y(, z) until one lies inside.
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    // The mapping value() applies to one word: its top 24 bits over 2^24 - 1, so a word of all
    // zero bits gives exactly 0 and one of all one bits exactly 1.
    static float unitFromBits(uint64_t word);
    // The splitmix64 step: advances x and returns the next well-mixed word.
    static uint64_t splitmix64(uint64_t& x);

private:
    static uint64_t next(uint64_t (&s)[4]);

    uint64_t s_[4];
    uint64_t drawn_ = 0;
};

}  // namespace engine
