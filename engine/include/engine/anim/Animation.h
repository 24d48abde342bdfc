#pragma once
// Legacy clip animation: clips by name, played, cross-faded, queued and stopped; each playing
// clip advances in the frame's animation phase and fires its events on this object.
#include "engine/Component.h"
#include "engine/anim/AnimationState.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class QueueMode { CompleteOthers, PlayNow };

class Animation : public Behaviour {
public:
    static void describe(TypeInfo<Animation>& t);

    // From content: the clip list to load, the default clip, whether it plays on enable and
    // the wrap mode for clips whose own is "default".
    ResourcePath clipList;
    std::string defaultClip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Adds (or replaces) a clip under `name`; the clip is copied, so a clip taken from another
    // component becomes this component's own.
    void addClip(const AnimationClip& clip, const std::string& name);
    void removeClip(const std::string& name);
    bool hasClip(const std::string& name) const { return state(name) != nullptr; }
    std::shared_ptr<const AnimationClip> getClip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* state(const std::string& name) const;
    AnimationState* operator[](const std::string& name) const { return state(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Plays the clip (the default one when empty) and stops the others. A clip already playing
    // keeps its time. False, logged, for an unknown clip.
    bool play(const std::string& name = "");
    // Fades the clip in and the others out over `fadeLength` seconds.
    bool crossFade(const std::string& name, float fadeLength = 0.3f);
    // Plays the clip once every other clip has stopped (at once when none plays).
    bool playQueued(const std::string& name, QueueMode mode = QueueMode::CompleteOthers);
    // Whether the clip waits in the queue.
    bool isQueued(const std::string& name) const;
    void stop();
    void stop(const std::string& name);
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // One frame of playback (called by the animation system).
    void step(double dt);

private:
    WrapMode effectiveMode(const AnimationState& s) const;
    void fire(const AnimationEvent& e);
    bool known(const std::string& name, const char* what) const;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::deque<std::string> queue_;
    // A clip added, replaced or removed: what a running step collected may be stale.
    void clipsChanged();
    // What a step walks and fires, kept between steps so a step allocates nothing once warm (a
    // step inside a step takes empty ones).
    std::vector<AnimationState*> stepStates_;
    std::vector<const AnimationEvent*> stepFired_;
    // While a step runs, the states that event handlers replace or remove wait here, so the
    // step can still read their names; the clip list's revision tells it whether to.
    std::vector<std::unique_ptr<AnimationState>> retired_;
    uint64_t clipsRevision_ = 0;
    int stepDepth_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
