/*
 * Registers IconInfo with the engine as a Behaviour, describing no fields of its own.
 */
#include "shell/IconInfo.h"

#include "shell/Item.h"
#include "engine/Describe.h"

namespace shell {

void IconInfo::describe(engine::TypeInfo<IconInfo>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::IconInfo)
