#pragma once
// Destroys its object `lifetime` seconds after the component is created.
#include "engine/Component.h"

namespace shell {

class Destroy : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Destroy>& t);
    void awake() override;

    float lifetime = 2;
};

}  // namespace shell
