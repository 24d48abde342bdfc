/*
 * Moves an object by a translation on each update, measured in the chosen space; without a scene
 * object the update does nothing.
 */
#include "statemachine/action/Translate.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Translate::describe(NodeInfo<Translate>& t) {
    t.base<GameObjectAction>();
    t.field("translation", &Translate::translation);
    t.field("space", &Translate::space);
    t.field("deltaTime", &Translate::deltaTime);
}

void Translate::OnUpdate() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) return;
    engine::Vec3 v = valueOf(translation);
    // The flag turns units per update into units per second: 3 at a 0.02 s frame moves 0.06.
    if (valueOf(deltaTime)) v = v * static_cast<float>(engine::Time::deltaTime());
    g->transform()->translate(v, space);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Translate)
