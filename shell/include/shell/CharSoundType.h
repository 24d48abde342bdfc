#pragma once
// The kinds of hero voice lines. A value's name is part of the clip name; the battle kinds (0 to 6)
// come in numbered variants, the screen kinds (101 to 106) in one line each.
#include <string_view>

namespace shell {

enum class CharSoundType {
    attack = 0,
    shout = 1,
    skill = 2,
    battlestart = 3,
    resultwin = 4,
    resultlose = 5,
    skilluse = 6,
    choice = 101,
    skilllearn = 102,
    statlearn = 103,
    equipment = 104,
    follower = 105,
    formation = 106,
};

// "attack", "shout", ...; "" for a value outside the list.
std::string_view charSoundTypeName(CharSoundType type);
// How many numbered variants the kind has: 0 for the screen kinds.
int charSoundVariants(CharSoundType type);
// The clip-name prefix of a hero by its number (1 "userhero_" ... 8 "chloe_"); "" for any other.
std::string_view heroSoundPrefix(int charIndex);

}  // namespace shell
