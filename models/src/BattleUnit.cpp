#include "models/BattleUnit.h"

#include "engine/Describe.h"

namespace models {

// Only the table: the entry points go by direct call, and a derived unit declares its own
// message names.
void BattleUnit::describe(engine::TypeInfo<BattleUnit>& t) { t.base<engine::Behaviour>(); }

BattleUnit::BattleUnit() { ++live_; }
BattleUnit::~BattleUnit() { --live_; }

}  // namespace models
