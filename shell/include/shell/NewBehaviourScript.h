#pragma once
// A holder without behaviour, kept for the content that carries it.
#include "engine/Component.h"

namespace shell {

class NewBehaviourScript : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<NewBehaviourScript>& t);
};

}  // namespace shell
