#pragma once
// Writes the field `property` of the object's component of the class `component` from the
// parameter of its kind: integers `setInt`, floats `setFloat`, bools `setBool`, texts `setString`,
// object references `setObj`, colours `setColor`, 3-vectors `setVector3`, lists `setList` (every
// element must fit the list's kind); other kinds are left alone. The class and field are found once
// per graph copy; an unknown class, field or component does nothing. Empty `component` or
// `property` disable it.
#include <string>
#include "engine/Object.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/MemberBinding.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class SetProperty : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetProperty>& t);

    std::string component = {};
    std::string property = {};
    std::unique_ptr<IntParameter> setInt = std::make_unique<IntParameter>();
    std::unique_ptr<FloatParameter> setFloat = std::make_unique<FloatParameter>();
    std::unique_ptr<StringParameter> setString = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> setBool = std::make_unique<BoolParameter>();
    std::unique_ptr<ObjectParameter> setObj = std::make_unique<ObjectParameter>();
    std::unique_ptr<ColorParameter> setColor = std::make_unique<ColorParameter>();
    std::unique_ptr<Vector3Parameter> setVector3 = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ListParameter> setList = std::make_unique<ListParameter>();
    engine::Ref<engine::Component> behaviour;  // runtime: the component written last


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
    engine::Value newValue(const engine::FieldDesc& f);
    MemberBinding binding_;
};

}  // namespace StateMachine::Action
