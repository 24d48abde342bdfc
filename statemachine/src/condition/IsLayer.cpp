/*
 * Compares an object's layer with a given one, then compares that answer with equals.
 */
#include "statemachine/condition/IsLayer.h"

#include "engine/GameObject.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsLayer::describe(NodeInfo<IsLayer>& t) {
    t.base<StateCondition>();
    t.field("target", &IsLayer::target);
    t.field("layer", &IsLayer::layer);
    t.field("equals", &IsLayer::equals);
}
void IsLayer::OnEnter() { requireObject(*this, target.get(), "target"); }

bool IsLayer::Validate() {
    engine::GameObject* g = sceneObjectOf(target.get());
    if (!g || !equals) return false;  // gone after entry: false
    // An unset layer counts as no match, so it passes when equals is false, while a missing object
    // has already failed above.
    return (layer && g->layer() == layer->Value()) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsLayer)
