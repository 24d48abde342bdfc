/*
 * Builds Monster records from their values; the shorter constructor leaves m_key at its default,
 * for monsters without a key.
 */
#include "shell/Monster.h"

namespace shell {

Monster::Monster(int dataindex, std::string m_key, float evolution, int useCharIndex)
    : dataindex(dataindex), evolution(evolution), useCharIndex(useCharIndex), m_key(std::move(m_key)) {}

Monster::Monster(int dataindex, float evolution, int useCharIndex)
    : dataindex(dataindex), evolution(evolution), useCharIndex(useCharIndex) {}

}  // namespace shell
