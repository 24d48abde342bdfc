/*
 * Picks one clip at random from a list, assigns it to the audio source and plays it, at once or
 * after a positive delay.
 */
#include "statemachine/action/PlayRandom.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void PlayRandom::describe(NodeInfo<PlayRandom>& t) {
    t.base<AudioSourceAction>();
    t.field("clips", &PlayRandom::clips);
    t.field("delay", &PlayRandom::delay);
}

void PlayRandom::Apply() {
    // Must come before the draw, since an empty list has no index to pick.
    if (clips.empty()) {
        enabled = false;
        ELOG_WARN("Could not execute {}, because the clips list is empty. Action disabled!", FullTypeName());
        return;
    }
    // The pick is used directly as an index, so this relies on range excluding its upper bound: 3
    // clips allow 0, 1 and 2.
    const int pick = engine::Random::stream("graph-audio").range(0, static_cast<int>(clips.size()));
    audio->setClip(clipAt(clips[static_cast<size_t>(pick)]));
    const float d = valueOf(delay);
    if (d > 0) audio->playDelayed(d);
    else audio->play();
}

void PlayRandom::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::PlayRandom)
