/*
 * Answers three lookups about character sounds: a type's name, its number of variants, and the
 * name prefix for a hero. The first two share one constant table searched from the top, so adding
 * a type means adding one row there. The third indexes a separate array. Input that matches
 * nothing gives an empty view or 0, so callers need to handle those.
 */
#include "shell/CharSoundType.h"

#include <array>

namespace shell {

namespace {

struct Kind {
    CharSoundType type;
    std::string_view name;
    int variants;
};

constexpr std::array<Kind, 13> kKinds{{
    {CharSoundType::attack, "attack", 5},
    {CharSoundType::shout, "shout", 7},
    {CharSoundType::skill, "skill", 4},
    {CharSoundType::battlestart, "battlestart", 3},
    {CharSoundType::resultwin, "resultwin", 3},
    {CharSoundType::resultlose, "resultlose", 3},
    {CharSoundType::skilluse, "skilluse", 4},
    {CharSoundType::choice, "choice", 0},
    {CharSoundType::skilllearn, "skilllearn", 0},
    {CharSoundType::statlearn, "statlearn", 0},
    {CharSoundType::equipment, "equipment", 0},
    {CharSoundType::follower, "follower", 0},
    {CharSoundType::formation, "formation", 0},
}};

constexpr std::array<std::string_view, 8> kHeroPrefixes{"userhero_", "violet_", "el_",    "aiyan_",
                                                        "emma_",     "sansa_",  "holly_", "chloe_"};

const Kind* kindOf(CharSoundType type) {
    for (const auto& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

}  // namespace

std::string_view charSoundTypeName(CharSoundType type) {
    const Kind* k = kindOf(type);
    return k ? k->name : std::string_view();
}

int charSoundVariants(CharSoundType type) {
    const Kind* k = kindOf(type);
    return k ? k->variants : 0;
}

// Hero numbers start at 1: 1 gives "userhero_", 8 gives "chloe_", while 0 and 9 give an empty
// view.
std::string_view heroSoundPrefix(int charIndex) {
    if (charIndex < 1 || charIndex > static_cast<int>(kHeroPrefixes.size())) return {};
    return kHeroPrefixes[static_cast<size_t>(charIndex - 1)];
}

}  // namespace shell
