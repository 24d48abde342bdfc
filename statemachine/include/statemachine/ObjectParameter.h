#pragma once
// Any engine object (a scene object or a component); none until set.
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class ObjectParameter : public StoredParameter<ObjectParameter, engine::Ref<engine::Object>, ParameterKind::Object> {
public:
    // Editor marks for a value that stands for an object of a scene; nothing at run time reads them.
    bool fromSceneInstance = false;
    int sceneId = 0;

    void copyExtrasTo(ObjectParameter& c) const {
        c.fromSceneInstance = fromSceneInstance;
        c.sceneId = sceneId;
    }
};

}  // namespace StateMachine
