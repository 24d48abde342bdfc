#pragma once
// The game's one random source: named streams, each seeded from the run's seed and its name, so
// one feature's draws never shift another's (a camera shake does not move a battle's rolls).
#include "engine/RandomStream.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Random {
public:
    // Sets the run's seed. Every stream, whether it exists already or is made later, starts
    // again from this seed and its name.
    static void seed(uint64_t s);
    static uint64_t runSeed();

    // The stream of this name, made on first use. The reference stays valid for the whole
    // process and follows later seeding.
    static RandomStream& stream(std::string_view name);
    // The seed a stream of this name starts from in a run seeded with runSeed.
    static uint64_t streamSeed(uint64_t runSeed, std::string_view name);

    // Draws from the stream "default", for draws that belong to no feature of their own.
    static float value();
    static int range(int a, int b);
    static float range(float a, float b);

    // One line for the log: the seed and, for every stream in name order, the words drawn
    // since seeding and the next word, so two runs that drew differently differ here.
    static std::string summary();
};

}  // namespace engine
