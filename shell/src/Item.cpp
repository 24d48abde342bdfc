/*
 * Constructs items from their data index, evolution and wearer number; the form without a key
 * leaves i_key at its default.
 */
#include "shell/Item.h"

namespace shell {

Item::Item(int dataindex, std::string i_key, float evolution, int useCharIndex)
    : dataindex(dataindex), evolution(evolution), useCharIndex(useCharIndex), i_key(std::move(i_key)) {}

Item::Item(int dataindex, float evolution, int useCharIndex)
    : dataindex(dataindex), evolution(evolution), useCharIndex(useCharIndex) {}

}  // namespace shell
