/*
 * Counts the calls of cashingcheck and on each one asks the world to destroy the direct children
 * that have no children themselves.
 */
#include "shell/CCashingCount.h"

#include "engine/Describe.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace shell {

void CCashingCount::describe(engine::TypeInfo<CCashingCount>& t) {
    t.base<engine::Behaviour>();
    t.field("maxcashingsize", &CCashingCount::maxcashingsize);
    t.field("currentcashing", &CCashingCount::currentcashing);
    t.method("cashingcheck", &CCashingCount::cashingcheck);
}

void CCashingCount::cashingcheck() {
    ++currentcashing;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->child(i);
        // A child that still holds children is kept, and its own children are not examined.
        if (child->childCount() == 0) world().destroy(child->gameObject());
    }
}

}  // namespace shell

ENGINE_DESCRIBED(shell::CCashingCount)
