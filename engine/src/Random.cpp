/*
 * Hands out named random streams that all derive from one run seed. A stream is made on first use,
 * and its seed depends only on the run seed and its name, so draws from one stream, or the order
 * in which streams appear, never shift another. The calls without a name draw from the default
 * stream.
 */
#include "engine/Random.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace engine {

namespace {

constexpr uint64_t kFirstSeed = 12345;
constexpr std::string_view kDefault = "default";

struct Streams {
    uint64_t seed = kFirstSeed;
    // std::less<> lets find() take a string_view without building a string; map nodes do not move,
    // so references from stream() stay valid as streams are added.
    std::map<std::string, RandomStream, std::less<>> byName;
};

// The default stream always exists, so the summary of a run that drew nothing still shows
// what its seed gave.
Streams& streams() {
    static Streams s{kFirstSeed, {{std::string(kDefault), RandomStream(Random::streamSeed(kFirstSeed, kDefault))}}};
    return s;
}

uint64_t fnv1a64(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325ull;
    // Unsigned, so that bytes above 127 are not sign-extended into the upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

}  // namespace

void Random::seed(uint64_t s) {
    auto& all = streams();
    all.seed = s;
    // Reseeds in place, so references already handed out go on working and start the new sequence.
    for (auto& [name, stream] : all.byName) stream.reseed(streamSeed(s, name));
}

uint64_t Random::runSeed() { return streams().seed; }

uint64_t Random::streamSeed(uint64_t runSeed, std::string_view name) {
    uint64_t x = fnv1a64(name);
    // The name's hash is mixed before the XOR and the result again after it. splitmix64 advances
    // its argument, hence the named variables.
    uint64_t mixedName = RandomStream::splitmix64(x);
    uint64_t y = runSeed ^ mixedName;
    return RandomStream::splitmix64(y);
}

RandomStream& Random::stream(std::string_view name) {
    auto& all = streams();
    auto it = all.byName.find(name);
    if (it == all.byName.end())
        it = all.byName.emplace(std::string(name), RandomStream(streamSeed(all.seed, name))).first;
    return it->second;
}

float Random::value() { return stream(kDefault).value(); }

int Random::range(int a, int b) { return stream(kDefault).range(a, b); }

float Random::range(float a, float b) { return stream(kDefault).range(a, b); }

std::string Random::summary() {
    auto& all = streams();
    std::string out = fmt::format("seed {}", all.seed);
    // Streams come in name order, and peek() works on a copy of the state, so writing a summary
    // changes no later draw.
    for (const auto& [name, s] : all.byName)
        out += fmt::format("; {}: {} drawn, next {:016x}", name, s.drawn(), s.peek());
    return out;
}

}  // namespace engine
