#pragma once
// The shop panel "Charge". So far it holds only the tab it opens on, which it reads when shown.
#include "engine/Component.h"

namespace shell {

class Charge_Popup : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Charge_Popup>& t);
    static int tab;
};

}  // namespace shell
