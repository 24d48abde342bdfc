#pragma once
// The button relay of the plunder search's interface: "reSearch" goes to the controller
// (`Pillage::my`), "back" leads home.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace worldmap {

class PillageUI : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PillageUI>& t);

    void touch(engine::GameObject* go);
};

}  // namespace worldmap
