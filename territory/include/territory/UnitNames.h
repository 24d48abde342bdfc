#pragma once
// Names of unit copies on the home map: a fresh copy carries its template's name followed by
// "(Clone)"; a template's name is the last part of its path.
#include <string>

namespace engine {
struct Template;
}

namespace territory {

std::string withoutClone(std::string name);
std::string templateName(const engine::Template& prefab);
// A number written with at least `digits` digits, zeros in front ("00000000", "041").
std::string padded(int number, int digits);

}  // namespace territory
