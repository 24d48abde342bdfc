/*
 * Describes `AllocMem` to the engine as a behaviour without described fields or methods.
 */
#include "shell/AllocMem.h"

#include "engine/Describe.h"

namespace shell {

void AllocMem::describe(engine::TypeInfo<AllocMem>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::AllocMem)
