#pragma once
// The shop panel "Charge": the tab it opens on, set by the openers. The shop beside it (the rewards
// library's) reads it each time the panel is shown.
#include "engine/Component.h"

namespace shell {

class Charge_Popup : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Charge_Popup>& t);
    static int tab;
};

}  // namespace shell
