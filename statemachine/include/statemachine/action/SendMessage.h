#pragma once
// Calls the method `methodName` on every component of the scene object, with the argument that
// `parameterType` picks (none for None or an unknown number). `options` 0 reports a call no
// component receives, 1 lets it pass. An empty method name disables the action.
#include "statemachine/FloatParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/action/MessageParameterType.h"

namespace engine {
class GameObject;
}

namespace StateMachine::Action {

class SendMessage : public GameObjectAction {
public:
    static void describe(NodeInfo<SendMessage>& t);

    std::unique_ptr<StringParameter> methodName = std::make_unique<StringParameter>();
    MessageParameterType parameterType = MessageParameterType::None;
    std::unique_ptr<FloatParameter> floatParameter = std::make_unique<FloatParameter>();
    std::unique_ptr<IntParameter> intParameter = std::make_unique<IntParameter>();
    std::unique_ptr<StringParameter> stringParameter = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> objectParameter = std::make_unique<ObjectParameter>();
    int options = 0;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    // Delivers the message from the object; returns the number of receivers.
    virtual int deliver(engine::GameObject& g, const std::string& method, const engine::Value& v, bool requireReceiver);

private:
    void send();
    engine::Value argument() const;
};

}  // namespace StateMachine::Action
