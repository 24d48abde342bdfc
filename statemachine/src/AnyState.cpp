/*
 * Clones by filling a new AnyState through copyInto.
 */
#include "statemachine/AnyState.h"

namespace StateMachine {

std::unique_ptr<State> AnyState::CloneEmpty() const {
    auto s = std::make_unique<AnyState>();
    copyInto(*s);
    return s;
}

}  // namespace StateMachine
