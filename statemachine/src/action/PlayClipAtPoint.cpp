/*
 * Plays a clip once at a point in the world and finishes in the same call, without needing an
 * audio source of its own. The clip is looked up in the audio system of the current world.
 */
#include "statemachine/action/PlayClipAtPoint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void PlayClipAtPoint::describe(NodeInfo<PlayClipAtPoint>& t) {
    t.base<StateAction>();
    t.field("clip", &PlayClipAtPoint::clip);
    t.field("position", &PlayClipAtPoint::position);
    t.field("target", &PlayClipAtPoint::target);
    t.field("volume", &PlayClipAtPoint::volume);
}

void PlayClipAtPoint::OnEnter() {
    engine::Vec3 at = valueOf(position);
    // A target that resolves to an object overrides position; if it is not given or resolves to
    // nothing, position stands.
    if (given(target))
        if (engine::GameObject* g = sceneObjectOf(target.get())) at = g->transform()->position();
    engine::AudioSource::playClipAtPoint(engine::AudioSystem::of(engine::World::current()).clip(valueOf(clip)), at,
                                         valueOf(volume));
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::PlayClipAtPoint)
