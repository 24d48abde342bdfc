/*
 * Describes the popup slot to the engine as a plain Behaviour, with no methods registered for it.
 */
#include "territory/GoldMinePopupItemSlot.h"

#include "engine/Describe.h"
#include "shell/Monster.h"

namespace territory {

void GoldMinePopupItemSlot::describe(engine::TypeInfo<GoldMinePopupItemSlot>& t) { t.base<engine::Behaviour>(); }

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldMinePopupItemSlot)
