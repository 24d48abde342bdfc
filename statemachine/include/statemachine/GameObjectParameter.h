/*
 * Adds two plain fields to a stored object reference; Clone carries them over, SetValue leaves
 * them alone.
 */
#pragma once
// A scene object; none until set.
#include "engine/Object.h"
#include "statemachine/NamedParameter.h"

namespace engine {
class GameObject;
}

namespace StateMachine {

class GameObjectParameter
    : public StoredParameter<GameObjectParameter, engine::Ref<engine::GameObject>, ParameterKind::GameObject> {
public:
    bool fromSceneInstance = false;
    int sceneId = 0;

    // StoredParameter::Clone calls this instead of its empty default; a field omitted here is lost
    // in clones.
    void copyExtrasTo(GameObjectParameter& c) const {
        c.fromSceneInstance = fromSceneInstance;
        c.sceneId = sceneId;
    }
};

}  // namespace StateMachine
