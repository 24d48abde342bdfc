#pragma once
// Inserts the value of the field `type` selects at position `index` (0 in front, the count at the
// end), once per entry; a position outside the list is rejected with a warning. Never finishes.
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

class Insert : public StateAction {
public:
    static void describe(NodeInfo<Insert>& t);

    std::unique_ptr<ListParameter> list = std::make_unique<ListParameter>();
    std::unique_ptr<IntParameter> index = std::make_unique<IntParameter>();
    ElementType type = ElementType::Int;
    std::unique_ptr<IntParameter> addInt = std::make_unique<IntParameter>();
    std::unique_ptr<FloatParameter> addFloat = std::make_unique<FloatParameter>();
    std::unique_ptr<StringParameter> addString = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> addObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector2Parameter> addVector2 = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector3Parameter> addVector3 = std::make_unique<Vector3Parameter>();
    std::unique_ptr<BoolParameter> addBool = std::make_unique<BoolParameter>();
    std::unique_ptr<ColorParameter> addColor = std::make_unique<ColorParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::List
