#pragma once
// Which argument a message action passes with its call.

namespace StateMachine::Action {

enum class MessageParameterType : int { None = 0, Int = 1, Float = 2, String = 3, Object = 4 };

}  // namespace StateMachine::Action
