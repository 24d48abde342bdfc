/*
 * Formats integers as zero-padded text.
 */
#include "territory/UnitNames.h"

#include <cstdio>

namespace territory {

std::string padded(int number, int digits) {
    char text[32];
    // With 3 digits, 7 gives "007" and 1234 stays whole.
    std::snprintf(text, sizeof text, "%0*d", digits, number);
    return text;
}

}  // namespace territory
