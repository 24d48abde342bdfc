/*
 * Plays named clips on one game object. Enabling the component registers it with AnimationSystem,
 * whose tick calls step: that fades and advances the enabled states, sends the events they passed
 * and starts queued clips once nothing plays. Event handlers may call back into this class, so the
 * methods that edit the clip list share clipsRevision_, stepDepth_ and retired_ with step, which
 * uses them to notice changes and keep replaced states alive.
 */
#include "engine/anim/Animation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

void Animation::describe(TypeInfo<Animation>& t) {
    t.base<Behaviour>();
    t.field("clipList", &Animation::clipList);
    t.field("clip", &Animation::defaultClip);
    t.field("playAutomatically", &Animation::playAutomatically);
    t.field("wrapMode", &Animation::wrapMode);
}

void Animation::awake() {
    // The flag is set before the path is looked at, so a list path filled in after the first awake
    // is not read.
    if (loaded_) return;
    loaded_ = true;
    if (clipList.path.empty()) return;
    // A clip already added under the same name wins over the one in the list.
    for (auto& c : AnimationSystem::of(world()).clipList(clipList.path))
        if (!hasClip(c->name)) states_.push_back(std::make_unique<AnimationState>(c->name, c));
    clipsChanged();
}

// step compares this counter to learn whether the state pointers it collected still match the clip
// list.
void Animation::clipsChanged() { ++clipsRevision_; }

void Animation::onEnable() {
    AnimationSystem::of(world()).add(this);
    // A clip started before enabling keeps playing instead of being replaced by the default one.
    if (playAutomatically && !defaultClip.empty() && hasClip(defaultClip) && !isPlaying()) play(defaultClip);
}

// Stopping also empties the queue, so enabling again does not resume what was playing.
void Animation::onDisable() {
    AnimationSystem::of(world()).remove(this);
    stop();
}

// The clip is copied before it is renamed, so the caller's clip keeps its own name.
void Animation::addClip(const AnimationClip& clip, const std::string& name) {
    auto copy = std::make_shared<AnimationClip>(clip);
    copy->name = name;
    auto fresh = std::make_unique<AnimationState>(name, std::move(copy));
    clipsChanged();
    for (auto& s : states_)
        if (s->name() == name) {
            // A running step still reads the name of the state it collected, so a replaced state
            // is parked until the outermost step ends.
            if (stepDepth_ > 0) retired_.push_back(std::move(s));
            s = std::move(fresh);
            return;
        }
    states_.push_back(std::move(fresh));
}

void Animation::removeClip(const std::string& name) {
    clipsChanged();
    for (auto it = states_.begin(); it != states_.end();)
        if ((*it)->name() == name) {
            if (stepDepth_ > 0) retired_.push_back(std::move(*it));
            it = states_.erase(it);
        } else
            ++it;
    // Queued entries go too, however often the name was queued.
    std::erase(queue_, name);
}

std::shared_ptr<const AnimationClip> Animation::getClip(const std::string& name) const {
    auto* s = state(name);
    return s ? s->clipPtr() : nullptr;
}

// The states are held by pointer, so the result survives other clips being added, but not this
// clip being replaced or removed.
AnimationState* Animation::state(const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool Animation::known(const std::string& name, const char* what) const {
    if (state(name)) return true;
    ELOG_WARN("{} on '{}': the animation has no clip '{}'", what, gameObject()->name(), name);
    return false;
}

// An empty name means the default clip. Other clips stop at once, while the queue is left as it
// is.
bool Animation::play(const std::string& nameIn) {
    const std::string& name = nameIn.empty() ? defaultClip : nameIn;
    if (!known(name, "play")) return false;
    // Clip names are unique, so the clip is this one state.
    AnimationState* s = state(name);
    for (auto& other : states_)
        if (other.get() != s && other->enabled) other->stop();
    // A clip that is already playing keeps its time, so calling play each frame does not rewind
    // it.
    if (!s->enabled) {
        s->enabled = true;
        s->restart();
    }
    // Zero seconds sets full weight at once and cancels a fade still running on this clip.
    s->fadeTo(1, 0);
    return true;
}

// Fades the target in while the other playing clips fade out. With a length of 0.5 the rate is 2
// per second, so after 0.1 seconds a clip that had weight 1 is at 0.8 and a newly started target
// at 0.2.
bool Animation::crossFade(const std::string& name, float fadeLength) {
    if (!known(name, "crossFade")) return false;
    if (fadeLength <= 0) return play(name);
    AnimationState* target = state(name);
    // These clips are not stopped here; AnimationState::fade stops each one when its weight
    // reaches 0.
    for (auto& s : states_)
        if (s.get() != target && s->enabled) s->fadeTo(0, fadeLength);
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0;
        target->restart();
    }
    target->fadeTo(1, fadeLength);
    return true;
}

bool Animation::playQueued(const std::string& name, QueueMode mode) {
    if (!known(name, "playQueued")) return false;
    if (mode == QueueMode::PlayNow || !isPlaying()) {
        // play would leave a running clip at its present time, so the rewind has to be done here.
        if (isPlaying(name)) state(name)->restart();
        return play(name);
    }
    queue_.push_back(name);
    return true;
}

bool Animation::isQueued(const std::string& name) const {
    return std::find(queue_.begin(), queue_.end(), name) != queue_.end();
}

void Animation::stop() {
    for (auto& s : states_) s->stop();
    queue_.clear();
}

// The queue stays, so if nothing else plays the next step starts the first queued clip.
void Animation::stop(const std::string& name) {
    if (auto* s = state(name)) s->stop();
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::isPlaying(const std::string& name) const {
    auto* s = state(name);
    return s && s->enabled;
}

// The state's own mode counts first, then the component's, and Once when both are Default.
WrapMode Animation::effectiveMode(const AnimationState& s) const {
    WrapMode m = s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

void Animation::fire(const AnimationEvent& e) {
    GameObject* g = gameObject();
    if (!e.hasObject) {
        g->sendMessage(e.function, e.argument, true);
        return;
    }
    Transform* t = transform()->find(e.objectPath);
    if (!t) ELOG_ERROR("clip event '{}' on '{}': no object '{}' below it", e.function, g->name(), e.objectPath);
    // When the path finds nothing the message is still sent, with an empty value as its argument.
    g->sendMessage(e.function, t ? Value(t->gameObject()) : Value(), true);
}

void Animation::step(double dt) {
    Ref<Animation> self(this);
    // The scratch lists are moved out of the members to reuse their memory. A handler that causes
    // a nested step then leaves these lists alone.
    std::vector<const AnimationEvent*> fired = std::move(stepFired_);
    // Clips may be added, replaced or removed by event handlers: each clip enabled now is
    // walked by its name, which is its state itself while the clip list stays as it is.
    std::vector<AnimationState*> walk = std::move(stepStates_);
    walk.clear();
    for (auto& s : states_)
        if (s->enabled) walk.push_back(s.get());
    const uint64_t revision = clipsRevision_;
    ++stepDepth_;
    for (AnimationState* collected : walk) {
        // After a change the name is looked up again: a removed clip gives null and is skipped, a
        // replaced one gives its new state.
        AnimationState* s = clipsRevision_ == revision ? collected : state(collected->name());
        if (!s || !s->enabled) continue;
        fired.clear();
        s->fade(dt);
        // A fade that reached zero has stopped the state, so it neither advances nor fires events
        // in this step.
        if (!s->enabled) continue;
        s->advance(dt, effectiveMode(*s), fired);
        if (fired.empty()) continue;
        auto clip = s->clipPtr();  // keeps the events alive while they fire
        for (const AnimationEvent* e : fired) {
            fire(*e);
            // The handler destroyed this component, so no member may be touched from here on, not
            // even stepDepth_.
            if (!self) return;
            // A deactivated object drops the remaining events and clips of this step and starts
            // nothing from the queue.
            if (!gameObject()->activeInHierarchy()) {
                if (--stepDepth_ == 0) retired_.clear();
                return;
            }
        }
    }
    // Only the outermost step may free the parked states, since outer steps can still hold
    // pointers to them.
    if (--stepDepth_ == 0) retired_.clear();
    stepFired_ = std::move(fired);
    stepStates_ = std::move(walk);
    // The next clip starts in the step in which the last one ended, but first advances in the
    // following step. Names without a clip are dropped until one plays.
    while (!queue_.empty() && !isPlaying()) {
        std::string next = queue_.front();
        queue_.pop_front();
        if (hasClip(next)) play(next);
    }
}

}  // namespace engine

ENGINE_DESCRIBED(engine::Animation)
