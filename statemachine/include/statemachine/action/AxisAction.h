#pragma once
// Base of the axis actions: the value of the input axis named `axisName` ("Mouse X" or an axis
// of the input table) as the member reads it, into `store`.
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/action/InputNameAction.h"

namespace StateMachine::Action {

class AxisAction : public InputNameAction {
public:
    static void describe(NodeInfo<AxisAction>& t);

    std::unique_ptr<StringParameter> axisName = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

protected:
    AxisAction() = default;
    virtual float Query(const engine::Input& input, const std::string& name) const = 0;

private:
    std::string InputName() const override;
    const char* NameField() const override { return "axisName"; }
    void Read(const engine::Input& input, const std::string& name) override;
};

}  // namespace StateMachine::Action
