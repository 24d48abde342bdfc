#pragma once
// Base of the key actions: whether the key named `keyName` ("space", "a", "escape") is in the
// state the member asks for, into `store`.
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/action/InputNameAction.h"

namespace StateMachine::Action {

class KeyAction : public InputNameAction {
public:
    static void describe(NodeInfo<KeyAction>& t);

    std::unique_ptr<StringParameter> keyName = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

protected:
    KeyAction() = default;
    virtual bool Query(const engine::Input& input, const std::string& name) const = 0;

private:
    std::string InputName() const override;
    const char* NameField() const override { return "keyName"; }
    void Read(const engine::Input& input, const std::string& name) override;
};

}  // namespace StateMachine::Action
