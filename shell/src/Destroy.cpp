/*
 * On awake, asks the world to destroy its own object, passing the lifetime field that describe
 * exposes.
 */
#include "shell/Destroy.h"

#include "engine/Describe.h"
#include "engine/World.h"

namespace shell {

void Destroy::describe(engine::TypeInfo<Destroy>& t) {
    t.base<engine::Behaviour>();
    t.field("lifetime", &Destroy::lifetime);
}

void Destroy::awake() { world().destroy(gameObject(), lifetime); }

}  // namespace shell

ENGINE_DESCRIBED(shell::Destroy)
