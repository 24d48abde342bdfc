/*
 * Describes a popup behaviour to the engine and starts its tab at 0.
 */
#include "shell/Charge_Popup.h"

#include "engine/Describe.h"

namespace shell {

int Charge_Popup::tab = 0;

void Charge_Popup::describe(engine::TypeInfo<Charge_Popup>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::Charge_Popup)
