#pragma once
// Base of the virtual-button actions: whether the button of the input table named `buttonName` is
// in the state the member asks for, into `store`.
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/action/InputNameAction.h"

namespace StateMachine::Action {

class ButtonAction : public InputNameAction {
public:
    static void describe(NodeInfo<ButtonAction>& t);

    std::unique_ptr<StringParameter> buttonName = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

protected:
    ButtonAction() = default;
    virtual bool Query(const engine::Input& input, const std::string& name) const = 0;

private:
    std::string InputName() const override;
    const char* NameField() const override { return "buttonName"; }
    void Read(const engine::Input& input, const std::string& name) override;
};

}  // namespace StateMachine::Action
