#pragma once
// A holder without behaviour, kept for the content that carries it.
#include "engine/Component.h"

namespace shell {

class COnDisable : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<COnDisable>& t);
};

}  // namespace shell
