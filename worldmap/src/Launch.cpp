/*
 * Looks up launch form values; an absent key gives "".
 */
#include "worldmap/Launch.h"

namespace worldmap {

std::string Launch::formValue(const std::string& key) const {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace worldmap
