/*
 * Runs the state machines of an AnimatorController. Each controller layer has a LayerRun at the
 * same index in layers_, holding its current state and, during a transition, the next one. Callers
 * set parameters or pick states directly; step then advances the layers, and stepLayer follows the
 * transitions whose conditions hold. Recording and playback share step with the layers, while the
 * IK and look-at values are only stored here.
 */
#include "engine/anim/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Avatar.h"
#include "engine/Describe.h"

#include <algorithm>
#include <cmath>

namespace engine {

using PT = AnimatorController::ParamType;

void Animator::describe(TypeInfo<Animator>& t) {
    t.base<Behaviour>();
    t.field("controller", &Animator::controllerPath);
    t.field("speed", &Animator::speed);
    t.field("avatar", &Animator::avatarName);
}

// A controller or avatar set by code before awake is kept, and the path or name is then not looked
// at.
void Animator::awake() {
    if (!controller_ && !controllerPath.path.empty())
        setController(AnimationSystem::of(world()).controller(controllerPath.path));
    if (!avatar_ && !avatarName.empty()) setAvatar(AnimationSystem::of(world()).avatar(avatarName));
}

void Animator::setAvatar(Avatar* a) { avatar_ = Ref<Avatar>(a); }

void Animator::onEnable() { AnimationSystem::of(world()).add(this); }
void Animator::onDisable() { AnimationSystem::of(world()).remove(this); }

// Replacing the controller drops all parameter values and running states. Null is allowed and
// leaves the animator without layers.
void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    // The values are copied because the controller is shared and constant, while each animator
    // changes its own.
    params_ = controller_->parameters;
    // One run per layer, in the same order: a layer index found in the controller is used for
    // layers_ without another check.
    for (auto& l : controller_->layers) {
        LayerRun run;
        run.state = l.defaultState;
        run.weight = l.weight;
        layers_.push_back(run);
    }
}

// Finds a parameter of any type and stays silent when there is none; the getters and the
// transition conditions use it.
const AnimatorController::Parameter* Animator::param(const std::string& name) const {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// The setters use this one. It stops at the first parameter of that name, so a wrong type gives a
// warning and null even if a later one would match.
AnimatorController::Parameter* Animator::param(const std::string& name, PT type) {
    for (auto& p : params_)
        if (p.name == name) {
            if (p.type == type) return &p;
            ELOG_WARN("animator on '{}': parameter '{}' has another type", gameObject()->name(), name);
            return nullptr;
        }
    ELOG_WARN("animator on '{}': parameter '{}' does not exist", gameObject()->name(), name);
    return nullptr;
}

void Animator::setFloat(const std::string& name, float v) {
    if (auto* p = param(name, PT::Float)) p->value = v;
}

// Moves the value towards v by a share that depends on the time passed. From 0 to 10 with dampTime
// and deltaTime both 0.5, the share is 1 - 1/e, about 0.632, giving 6.32. Two half steps end where
// one whole step does.
void Animator::setFloat(const std::string& name, float v, float dampTime, float deltaTime) {
    auto* p = param(name, PT::Float);
    if (!p) return;
    if (dampTime <= 0) p->value = v;
    else p->value += (v - p->value) * (1.0f - std::exp(-deltaTime / dampTime));
}

// Reads whatever type the parameter has, and gives 0 for an unknown name.
float Animator::getFloat(const std::string& name) const {
    auto* p = param(name);
    return p ? p->value : 0.0f;
}

void Animator::setInteger(const std::string& name, int v) {
    // All types share one float value, so whole numbers are exact only up to 16777216 in size.
    if (auto* p = param(name, PT::Int)) p->value = static_cast<float>(v);
}

int Animator::getInteger(const std::string& name) const {
    auto* p = param(name);
    // A Float parameter read this way loses its fraction towards zero: 2.7 gives 2 and -2.7 gives
    // -2.
    return p ? static_cast<int>(p->value) : 0;
}

void Animator::setBool(const std::string& name, bool v) {
    if (auto* p = param(name, PT::Bool)) p->value = v ? 1.0f : 0.0f;
}

bool Animator::getBool(const std::string& name) const {
    auto* p = param(name);
    return p && p->value != 0;
}

// The trigger stays set until a transition that names it is taken or resetTrigger is called.
void Animator::setTrigger(const std::string& name) {
    if (auto* p = param(name, PT::Trigger)) p->value = 1;
}

void Animator::resetTrigger(const std::string& name) {
    if (auto* p = param(name, PT::Trigger)) p->value = 0;
}

// layer works both ways: a negative value searches all layers in order, another only that layer,
// and on success it holds the layer found. The hash may be that of the short or the full name. On
// failure neither output changes.
bool Animator::findState(int hash, int& layer, int& index) const {
    if (!controller_) return false;
    for (size_t li = 0; li < controller_->layers.size(); ++li) {
        if (layer >= 0 && static_cast<int>(li) != layer) continue;
        auto& states = controller_->layers[li].states;
        for (size_t si = 0; si < states.size(); ++si)
            if (states[si].shortHash == hash || states[si].fullHash == hash) {
                layer = static_cast<int>(li);
                index = static_cast<int>(si);
                return true;
            }
    }
    return false;
}

bool Animator::hasState(int layer, int stateHash) const {
    int index = 0;
    return findState(stateHash, layer, index);
}

// The name is resolved first, so the other overload gets a definite layer and the state's full
// hash.
bool Animator::play(const std::string& state, int layer, float normalizedTime) {
    int l = layer, s = 0;
    if (!findState(stringToHash(state), l, s)) {
        ELOG_WARN("animator on '{}': no state '{}'", gameObject()->name(), state);
        return false;
    }
    return play(controller_->layers[static_cast<size_t>(l)].states[static_cast<size_t>(s)].fullHash, l, normalizedTime);
}

bool Animator::play(int stateHash, int layer, float normalizedTime) {
    int l = layer, s = 0;
    if (!findState(stateHash, l, s)) {
        ELOG_WARN("animator on '{}': no state with hash {}", gameObject()->name(), stateHash);
        return false;
    }
    LayerRun& run = layers_[static_cast<size_t>(l)];
    const auto& st = controller_->layers[static_cast<size_t>(l)].states[static_cast<size_t>(s)];
    run.state = s;
    // Playing a state directly cancels a transition in progress.
    run.next = -1;
    // The time is given as a share of the state's length: 0.25 of a 2 second state starts at 0.5
    // seconds. kKeepTime gives 0.
    run.time = normalizedTime == kKeepTime ? 0.0 : static_cast<double>(normalizedTime) * st.length;
    return true;
}

// layer and to must be valid indexes; callers take them from findState or from the controller.
bool Animator::startTransition(int layer, int to, double seconds, float normalizedTime) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    const auto& st = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(to)];
    // Without a duration the state changes at once and is never reported as a transition.
    if (seconds <= 0) {
        run.state = to;
        run.next = -1;
        run.time = static_cast<double>(normalizedTime) * st.length;
        return true;
    }
    // The old state stays current until the duration has passed. A transition already running is
    // replaced, and the old state's time goes on.
    run.next = to;
    run.nextTime = static_cast<double>(normalizedTime) * st.length;
    run.elapsed = 0;
    run.duration = seconds;
    return true;
}

bool Animator::crossFade(const std::string& state, float normalizedDuration, int layer, float normalizedTime) {
    return crossFade(stringToHash(state), normalizedDuration, layer, normalizedTime);
}

bool Animator::crossFade(int stateHash, float normalizedDuration, int layer, float normalizedTime) {
    int l = layer, s = 0;
    if (!findState(stateHash, l, s)) {
        ELOG_WARN("animator on '{}': no state with hash {}", gameObject()->name(), stateHash);
        return false;
    }
    const auto& cur = controller_->layers[static_cast<size_t>(l)].states[static_cast<size_t>(layers_[static_cast<size_t>(l)].state)];
    return startTransition(l, s, static_cast<double>(normalizedDuration) * cur.length, normalizedTime);
}

// Here the duration is in seconds and does not depend on the current state; normalizedTime is
// still a share of the new state's length.
bool Animator::crossFadeInFixedTime(const std::string& state, float seconds, int layer, float normalizedTime) {
    int l = layer, s = 0;
    if (!findState(stringToHash(state), l, s)) {
        ELOG_WARN("animator on '{}': no state '{}'", gameObject()->name(), state);
        return false;
    }
    return startTransition(l, s, seconds, normalizedTime);
}

AnimatorStateInfo Animator::info(int layer, int state, double time) const {
    AnimatorStateInfo i;
    // A missing controller, a layer out of range or a negative state gives a default info instead
    // of an error.
    if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return i;
    const auto& st = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    i.shortNameHash = st.shortHash;
    i.fullPathHash = st.fullHash;
    i.tagHash = st.tagHash;
    i.length = st.length;
    i.speed = st.speed;
    i.loop = st.loop;
    // The value is not wrapped, so a looping state of length 2 at time 3 reports 1.5, the whole
    // part counting finished rounds.
    i.normalizedTime = st.length > 0 ? static_cast<float>(time / st.length) : 0.0f;
    return i;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    auto& run = layers_[static_cast<size_t>(layer)];
    return info(layer, run.state, run.time);
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    auto& run = layers_[static_cast<size_t>(layer)];
    // Outside a transition the result is a default info.
    return run.next < 0 ? AnimatorStateInfo{} : info(layer, run.next, run.nextTime);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

// The weight is stored as given, without clamping, and a layer out of range is ignored.
void Animator::setLayerWeight(int layer, float w) {
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<size_t>(layer)].weight = w;
}

// All conditions must hold, so an empty list counts as met.
bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    using M = AnimatorController::Mode;
    for (auto& c : t.conditions) {
        const auto* p = param(c.parameter);
        // An unknown parameter counts as 0, which meets IfNot, and also Less with a threshold
        // above 0.
        float v = p ? p->value : 0;
        bool ok = false;
        switch (c.mode) {
            case M::If: ok = v != 0; break;
            case M::IfNot: ok = v == 0; break;
            case M::Greater: ok = v > c.threshold; break;
            case M::Less: ok = v < c.threshold; break;
            case M::Equals: ok = v == c.threshold; break;
            case M::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// dt already includes the animator's speed; the state's own speed is applied here.
void Animator::stepLayer(size_t li, double dt) {
    const auto& layer = controller_->layers[li];
    LayerRun& run = layers_[li];
    const auto& cur = layer.states[static_cast<size_t>(run.state)];
    run.time += dt * cur.speed;
    if (run.next >= 0) {
        // Both states keep running during a transition, each at its own speed.
        run.nextTime += dt * layer.states[static_cast<size_t>(run.next)].speed;
        run.elapsed += dt;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and must
        // still end a transition of 1 second.
        if (run.elapsed + 1e-6 >= run.duration) {
            run.state = run.next;
            // The new state carries on from the time it reached during the transition instead of
            // starting over.
            run.time = run.nextTime;
            run.next = -1;
        }
        // While a transition runs no other is looked at, not even in the step in which it ends.
        return;
    }
    // Transitions from any state first, then the current state's, in content order.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : layer.transitions) {
            // A from of -1 marks a transition from any state, taken in pass 0; pass 1 takes those
            // that leave the current state.
            if ((pass == 0) != (t.from == -1) || (pass == 1 && t.from != run.state)) continue;
            bool usesTrigger = false;
            for (auto& c : t.conditions) {
                auto* p = param(c.parameter);
                usesTrigger = usesTrigger || (p && p->type == PT::Trigger);
            }
            // Entering the current state again would restart it in each step for as long as the
            // conditions hold. With a trigger it is allowed, because taking the transition uses
            // the trigger up.
            if (t.from == -1 && t.to == run.state && !usesTrigger) continue;
            // A transition with neither conditions nor an exit time would fire at once, so it is
            // passed over.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            // A state without length counts as played through once. Since the time is not wrapped,
            // an exit time of 0.75 in a 2 second state is met from 1.5 seconds on and stays met in
            // later rounds.
            double norm = cur.length > 0 ? run.time / cur.length : 1.0;
            if (t.hasExitTime && norm + 1e-6 < t.exitTime) continue;
            if (!conditionsHold(t)) continue;
            // Triggers are cleared only once the transition is certain, so a failed attempt does
            // not lose them. Layers step in order, so a later layer no longer sees a trigger used
            // here.
            for (auto& c : t.conditions)
                for (auto& p : params_)
                    if (p.name == c.parameter && p.type == PT::Trigger) p.value = 0;
            // The first transition that fits wins and its state starts at time 0, so the order in
            // the content decides between several.
            startTransition(static_cast<int>(li), t.to, t.duration, 0);
            return;
        }
}

// Stores the request for step to watch; a new call replaces a match still under way.
void Animator::matchTarget(Vec3 position, Quat rotation, AvatarTarget bodyPart, Vec3 positionWeight,
                           float rotationWeight, float startNormalizedTime, float targetNormalizedTime) {
    match_.bodyPart = bodyPart;
    match_.position = position;
    match_.rotation = rotation;
    match_.positionWeight = positionWeight;
    match_.rotationWeight = rotationWeight;
    match_.startNormalizedTime = startNormalizedTime;
    match_.targetNormalizedTime = targetNormalizedTime;
    match_.active = true;
    match_.reached = false;
}

void Animator::interruptMatchTarget(bool completeMatch) {
    if (!match_.active) return;
    match_.active = false;
    // The caller decides whether an interrupted match counts as reached. Without an active match
    // nothing changes.
    match_.reached = completeMatch;
}

// Starts afresh and discards an earlier recording. A count of 0, or one above the limit, gives the
// largest room; a negative count leaves all as it was.
void Animator::startRecording(int frameCount) {
    if (frameCount < 0) {
        ELOG_WARN("animator on '{}': cannot record {} frames", gameObject()->name(), frameCount);
        return;
    }
    recordRoom_ = static_cast<size_t>(frameCount == 0 || frameCount > kMaxRecordedFrames ? kMaxRecordedFrames : frameCount);
    recorded_.assign(1, static_cast<float>(time_));  // the frame it starts in is the first
    recorderMode_ = AnimatorRecorderMode::Record;
    playbackTime_ = -1;
}

// Only a running recording is ended; during playback the call does nothing.
void Animator::stopRecording() {
    if (recorderMode_ == AnimatorRecorderMode::Record) recorderMode_ = AnimatorRecorderMode::Offline;
}

// Once the room is full the oldest frames are dropped, so the start time moves forward. It is -1
// with nothing recorded.
float Animator::recorderStartTime() const { return recorded_.empty() ? -1.0f : recorded_.front(); }
float Animator::recorderStopTime() const {
    // The end is not settled while recording, so -1 is returned until stopRecording.
    return recorded_.empty() || recorderMode_ == AnimatorRecorderMode::Record ? -1.0f : recorded_.back();
}

// Needs a finished recording. A call during playback goes back to its first frame.
void Animator::startPlayback() {
    if (recorded_.empty() || recorderMode_ == AnimatorRecorderMode::Record) {
        ELOG_WARN("animator on '{}': there is no finished recording to play back", gameObject()->name());
        return;
    }
    recorderMode_ = AnimatorRecorderMode::Playback;
    playbackTime_ = recorded_.front();
}

// The recorded frames are kept, so playback can be started again.
void Animator::stopPlayback() {
    if (recorderMode_ != AnimatorRecorderMode::Playback) return;
    recorderMode_ = AnimatorRecorderMode::Offline;
    playbackTime_ = -1;
}

// The goal is used directly as an array index here and in the functions below, so it must be a
// real goal value.
void Animator::setIKPosition(AvatarIKGoal goal, Vec3 p) { ikGoals_[static_cast<size_t>(goal)].position = p; }
void Animator::setIKPositionWeight(AvatarIKGoal goal, float w) {
    // Weights are limited to the range 0 to 1, while positions and rotations are stored as given.
    ikGoals_[static_cast<size_t>(goal)].positionWeight = clamp01(w);
}
void Animator::setIKRotation(AvatarIKGoal goal, Quat r) { ikGoals_[static_cast<size_t>(goal)].rotation = r; }
void Animator::setIKRotationWeight(AvatarIKGoal goal, float w) {
    ikGoals_[static_cast<size_t>(goal)].rotationWeight = clamp01(w);
}
const IKGoalState& Animator::ikGoal(AvatarIKGoal goal) const { return ikGoals_[static_cast<size_t>(goal)]; }

void Animator::setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    lookAt_.weight = clamp01(weight);
    lookAt_.bodyWeight = clamp01(bodyWeight);
    lookAt_.headWeight = clamp01(headWeight);
    lookAt_.eyesWeight = clamp01(eyesWeight);
    lookAt_.clampWeight = clamp01(clampWeight);
}

void Animator::step(double dt) {
    // Playback moves by the scaled time of this step, so the old value is needed below.
    const double before = time_;
    time_ += dt * speed;
    if (recorderMode_ == AnimatorRecorderMode::Record) {
        // The new frame is added before the oldest is dropped. The room is at least 1, so a
        // recording always holds its latest frame, which playback relies on.
        recorded_.push_back(static_cast<float>(time_));
        while (recorded_.size() > recordRoom_) recorded_.pop_front();
    } else if (recorderMode_ == AnimatorRecorderMode::Playback) {
        // The recording stands in for the layers.
        playbackTime_ = std::min(recorded_.back(), playbackTime_ + static_cast<float>(time_ - before));
        // Layers and target matching stand still during playback. At the last recorded frame the
        // time stops, but the mode stays until stopPlayback.
        return;
    }
    if (!controller_) return;
    // The animator's speed is applied here once for all layers, and lower layers take their
    // transitions first.
    for (size_t i = 0; i < layers_.size(); ++i) stepLayer(i, dt * speed);
    // Checked after the layers have moved, against whatever state layer 0 is in now: with a target
    // of 0.5, a 2 second state reaches it at 1 second.
    if (match_.active && !layers_.empty() && currentStateInfo(0).normalizedTime >= match_.targetNormalizedTime) {
        match_.active = false;
        match_.reached = true;
    }
}

}  // namespace engine

ENGINE_DESCRIBED(engine::Animator)
