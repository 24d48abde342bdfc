#pragma once
// Reads the field `property` of the object's component of the class `component` into the store
// of its kind: integers and key codes `storeInt`, floats `storeFloat`, bools `storeBool`, texts
// `storeString`, colours `storeColor`, 3-vectors `storeVector3`, lists `storeList` (a new list);
// other kinds, and `storeObj`, are not written. The class and field are found once per graph copy;
// an unknown class, field or component does nothing. Empty `component` or `property` disable it.
#include <string>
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

class GetProperty : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetProperty>& t);

    std::string component = {};
    std::string property = {};
    std::unique_ptr<IntParameter> storeInt = std::make_unique<IntParameter>();
    std::unique_ptr<FloatParameter> storeFloat = std::make_unique<FloatParameter>();
    std::unique_ptr<StringParameter> storeString = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> storeBool = std::make_unique<BoolParameter>();
    std::unique_ptr<ObjectParameter> storeObj = std::make_unique<ObjectParameter>();
    std::unique_ptr<ColorParameter> storeColor = std::make_unique<ColorParameter>();
    std::unique_ptr<Vector3Parameter> storeVector3 = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ListParameter> storeList = std::make_unique<ListParameter>();


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
    MemberBinding binding_;
};

}  // namespace StateMachine::Action
