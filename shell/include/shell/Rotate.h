#pragma once
// Spins its object about the world's vertical axis by `Rot` degrees a second. `Speed` and the
// start height `bottom` are kept for the content and not read.
#include "engine/Component.h"

namespace shell {

class Rotate : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Rotate>& t);
    void awake() override;
    void update() override;

    float Speed = 3;
    float Rot = 80;
    float bottom = 0;
};

}  // namespace shell
