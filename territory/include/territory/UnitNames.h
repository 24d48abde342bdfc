#pragma once
// Names of units and tiles on the home map (the "(Clone)" mark goes through
// `engine::text::withoutClone`).
#include <string>

namespace territory {

// A number written with at least `digits` digits, zeros in front ("00000000", "041").
std::string padded(int number, int digits);

}  // namespace territory
