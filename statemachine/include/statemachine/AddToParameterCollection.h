#pragma once
// Puts its own scene object into the global collection's object parameter of the given name
// when it is created.
#include "engine/Component.h"

#include <string>

namespace StateMachine {

class AddToParameterCollection : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AddToParameterCollection>& t);
    std::string paramterName;

    void awake() override;
};

}  // namespace StateMachine
