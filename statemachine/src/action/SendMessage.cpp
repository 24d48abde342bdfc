/*
 * Calls a method by name on the target object with at most one argument. OnEnter validates and
 * sends once; with everyFrame set it does not finish, and OnUpdate sends again. Every send
 * resolves the object and reads the fields afresh.
 */
#include "statemachine/action/SendMessage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SendMessage::describe(NodeInfo<SendMessage>& t) {
    t.base<GameObjectAction>();
    t.field("methodName", &SendMessage::methodName);
    t.field("parameterType", &SendMessage::parameterType);
    t.field("floatParameter", &SendMessage::floatParameter);
    t.field("intParameter", &SendMessage::intParameter);
    t.field("stringParameter", &SendMessage::stringParameter);
    t.field("objectParameter", &SendMessage::objectParameter);
    t.field("options", &SendMessage::options);
    t.field("everyFrame", &SendMessage::everyFrame);
}

// Only the field selected by parameterType is read. If that field is unset, or the type is none of
// the four, the result is an empty Value.
engine::Value SendMessage::argument() const {
    switch (parameterType) {
        case MessageParameterType::Int: return intParameter ? engine::Value(int(intParameter->Value())) : engine::Value();
        case MessageParameterType::Float: return floatParameter ? engine::Value(floatParameter->Value()) : engine::Value();
        case MessageParameterType::String:
            return stringParameter ? engine::Value(stringParameter->Value()) : engine::Value();
        case MessageParameterType::Object:
            return objectParameter ? engine::Value(objectParameter->Value()) : engine::Value();
        default: return {};
    }
}

void SendMessage::send() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    // Repeated here because OnUpdate arrives without the checks of OnEnter, and the object may no
    // longer resolve.
    if (!g || !methodName) return;
    // Option 0 demands a receiver; any other value makes one optional.
    deliver(*g, methodName->Value(), argument(), options == 0);
}

int SendMessage::deliver(engine::GameObject& g, const std::string& method, const engine::Value& v, bool requireReceiver) {
    return g.sendMessage(method, v, requireReceiver);
}

void SendMessage::OnEnter() {
    GameObjectAction::OnEnter();
    if (!enabled) return;
    // A missing or empty name disables the action before anything is sent.
    if (!methodName || methodName->Value().empty()) {
        return disableForEmptyText(*this, "methodName");
    }
    send();
    if (!everyFrame) Finish();
}

void SendMessage::OnUpdate() { send(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SendMessage)
