#include "statemachine/condition/IsTag.h"

#include "engine/GameObject.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsTag::describe(NodeInfo<IsTag>& t) {
    t.base<StateCondition>();
    t.field("target", &IsTag::target);
    t.field("tag", &IsTag::tag);
    t.field("equals", &IsTag::equals);
}

void IsTag::OnEnter() { requireObject(*this, target.get(), "target"); }

bool IsTag::Validate() {
    engine::GameObject* g = sceneObjectOf(target.get());
    std::optional<std::string> wanted = textOf(tag.get());
    if (!g || !wanted || !equals) return false;
    return (g->tag() == removeAll(*wanted, "HeroHeal")) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsTag)
