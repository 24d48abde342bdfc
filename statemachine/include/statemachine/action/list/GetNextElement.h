#pragma once
// Walks a list one element per step: each step writes the next element into the store field
// `type` selects and sends `loopEvent` to the runner; the step after the last element finishes
// the action and sends `finishedEvent`. A walk starts at an entry where `reset` holds true (it
// is written back false), or at the first entry when `reset` is "Don't Use"; otherwise a later
// entry goes on where the walk was. It covers `startIndex` to `endIndex`, or to the list's end
// when `endIndex` is 0. An element of another kind, or a position the list no longer has, is
// warned about and writes nothing.
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/ElementType.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector2Parameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::List {

class GetNextElement : public StateAction {
public:
    static void describe(NodeInfo<GetNextElement>& t);

    std::unique_ptr<ListParameter> list = std::make_unique<ListParameter>();
    std::unique_ptr<BoolParameter> reset = std::make_unique<BoolParameter>();
    std::unique_ptr<StringParameter> loopEvent = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> finishedEvent = std::make_unique<StringParameter>();
    std::unique_ptr<IntParameter> startIndex = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> endIndex = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> currentIndex = std::make_unique<IntParameter>();
    ElementType type = ElementType::Int;
    std::unique_ptr<IntParameter> storeInt = std::make_unique<IntParameter>();
    std::unique_ptr<FloatParameter> storeFloat = std::make_unique<FloatParameter>();
    std::unique_ptr<StringParameter> storeString = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> storeObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector2Parameter> storeVector2 = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector3Parameter> storeVector3 = std::make_unique<Vector3Parameter>();
    std::unique_ptr<BoolParameter> storeBool = std::make_unique<BoolParameter>();
    std::unique_ptr<ColorParameter> storeColor = std::make_unique<ColorParameter>();
    int realEndIndex = 0;      // runtime
    bool startedLoop = false;  // runtime

    void OnEnter() override;
    void OnUpdate() override;

private:
    void send(const std::unique_ptr<StringParameter>& event);
};

}  // namespace StateMachine::Action::List
