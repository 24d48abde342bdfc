#pragma once
// The base of the game's windows. The window hub fills it; so far it adds nothing to a behaviour.
#include "engine/Component.h"

namespace shell {

class UIBase : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<UIBase>& t);
};

}  // namespace shell
