/*
 * Describes a component by its engine::Behaviour base alone, listing no fields, methods or
 * routines.
 */
#include "shell/NewBehaviourScript.h"

#include "engine/Describe.h"

namespace shell {

void NewBehaviourScript::describe(engine::TypeInfo<NewBehaviourScript>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::NewBehaviourScript)
