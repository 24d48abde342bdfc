#include "territory/UnitNames.h"

#include "engine/Resources.h"

#include <cstdio>

namespace territory {

std::string withoutClone(std::string name) {
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    return name;
}

std::string templateName(const engine::Template& prefab) {
    auto slash = prefab.path.find_last_of('/');
    return slash == std::string::npos ? prefab.path : prefab.path.substr(slash + 1);
}

std::string padded(int number, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, number);
    return text;
}

}  // namespace territory
