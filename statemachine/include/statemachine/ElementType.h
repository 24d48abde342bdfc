#pragma once
// Which kind of value a list action moves into or out of a list, and so which of its value
// fields it uses.

namespace StateMachine {

enum class ElementType : int { Int = 0, Float = 1, String = 2, Object = 3, Vector2 = 4, Vector3 = 5, Bool = 6, Color = 7 };

}  // namespace StateMachine
