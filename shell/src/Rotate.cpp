/*
 * Turns its object steadily about the world's vertical axis, whatever its own tilt.
 */
#include "shell/Rotate.h"

#include "engine/Describe.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace shell {

void Rotate::describe(engine::TypeInfo<Rotate>& t) {
    t.base<engine::Behaviour>();
    t.field("Speed", &Rotate::Speed);
    t.field("Rot", &Rotate::Rot);
    t.field("bottom", &Rotate::bottom);
}

void Rotate::awake() { bottom = transform()->position().y; }

void Rotate::update() {
    // Scaling by the frame time makes Rot a rate per second: 90 with a 0.02 s frame turns by 1.8.
    const float step = Rot * static_cast<float>(world().clock().deltaTime());
    transform()->rotate({0, step, 0}, engine::Space::World);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::Rotate)
