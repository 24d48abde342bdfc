/*
 * Tags the target object with the evaluated text.
 */
#include "statemachine/action/SetTag.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetTag::describe(NodeInfo<SetTag>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("tag", &SetTag::tag);
}

bool SetTag::Prepare(engine::GameObject& /*self*/) {
    // The check covers the tag's value at preparation time; Act evaluates the parameter again, so
    // later changes to it are picked up without this check.
    return requireText(*this, valueOf(tag), "tag");
}

void SetTag::Act(engine::GameObject& self) {
    self.setTag(valueOf(tag));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetTag)
