#pragma once
// A holder without behaviour; the engine draws no immediate-mode layout for it, so it asks for
// none when it starts (`useGUILayout` false).
#include "engine/Component.h"

namespace shell {

class AllocMem : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AllocMem>& t);
    void start() override { useGUILayout = false; }

    bool useGUILayout = true;
};

}  // namespace shell
