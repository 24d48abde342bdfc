#pragma once
// Base of the input actions that read a key, a virtual button or an axis by name: they write it at
// entry and at every later step and never finish. An empty name disables the action at entry with
// the plain message "Could not execute <type>, because the <field> parameter is empty. Action
// disabled!"; nothing is written then.
#include "statemachine/StateAction.h"

#include <string>

namespace engine {
class Input;
}

namespace StateMachine::Action {

class InputNameAction : public StateAction {
public:
    static void describe(NodeInfo<InputNameAction>& t);

    void OnEnter() override;
    void OnUpdate() override;

protected:
    InputNameAction() = default;
    virtual std::string InputName() const = 0;
    virtual const char* NameField() const = 0;
    virtual void Read(const engine::Input& input, const std::string& name) = 0;
};

}  // namespace StateMachine::Action
