/*
 * Destroys the direct children of an object while leaving the object itself alone, in two passes:
 * collect, then destroy.
 */
#include "statemachine/action/DestroyChildren.h"

#include <vector>
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void DestroyChildren::describe(NodeInfo<DestroyChildren>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &DestroyChildren::target);
    t.field("includeInactive", &DestroyChildren::includeInactive);
}

void DestroyChildren::Act(engine::GameObject& self) {
    engine::Transform* root = self.transform();
    std::vector<engine::GameObject*> children;
    // The children are copied out first, so the index walk over childCount cannot be upset by
    // destroy changing the hierarchy. Grandchildren are not listed here.
    for (int i = 0; i < root->childCount(); ++i) children.push_back(root->child(i)->gameObject());
    for (engine::GameObject* c : children) engine::World::current().destroy(c);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::DestroyChildren)
