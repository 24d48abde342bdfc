#pragma once
// The library's own actions and conditions.

namespace StateMachine {

// Registers every node of the library under its full dotted name, the name graph files use and
// its warnings print ("StateMachine.Condition.IsTag").
void registerNodeLibrary();
// The input actions (keys, buttons, axes, mouse, touches) and the application, clock and render
// setting actions; part of registerNodeLibrary.
void registerInputAndApplicationNodes();

}  // namespace StateMachine
