#pragma once
// State-based animation: runs an animator controller's layers, switching states by its
// transitions as the parameters change, or at once by play and cross-fade.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/AnimatorController.h"

#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Avatar;
enum class AvatarTarget;
enum class AvatarIKGoal;

enum class AnimatorRecorderMode { Offline, Playback, Record };

// A request to bring a body part to a target while the base layer's current state runs from
// `startNormalizedTime` to `targetNormalizedTime`.
struct TargetMatch {
    AvatarTarget bodyPart{};
    Vec3 position;
    Quat rotation;
    Vec3 positionWeight{1, 1, 1};  // per axis
    float rotationWeight = 1;
    float startNormalizedTime = 0, targetNormalizedTime = 1;
    bool active = false;   // the match still runs
    bool reached = false;  // it ended with the body part at the target
};

// What inverse kinematics would do to one limb.
struct IKGoalState {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0, rotationWeight = 0;
};

struct LookAtState {
    Vec3 position;
    float weight = 0, bodyWeight = 0, headWeight = 1, eyesWeight = 0, clampWeight = 0.5f;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float normalizedTime = 0;  // passes so far: 2.5 is half-way through the third
    float length = 0;
    float speed = 1;
    bool loop = false;
    // True for the short name ("Idle") or the full path ("Base Layer.Idle").
    bool isName(const std::string& name) const {
        int h = AnimatorController::hash(name);
        return h == shortNameHash || h == fullPathHash;
    }
    bool isTag(const std::string& tag) const { return AnimatorController::hash(tag) == tagHash; }
};

class Animator : public Behaviour {
public:
    static void describe(TypeInfo<Animator>& t);
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    ResourcePath controllerPath;  // content: "controller"
    float speed = 1;
    std::string avatarName;  // content: "avatar", the animation system's avatar of that name

    bool hasController() const { return controller_ != nullptr; }
    void setController(std::shared_ptr<const AnimatorController> c);

    // Parameters by name; unknown names and wrong types are logged and ignored (reads give 0).
    void setFloat(const std::string& name, float v);
    // Moves towards v, reaching about two thirds of the way in dampTime seconds.
    void setFloat(const std::string& name, float v, float dampTime, float deltaTime);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int v);
    int getInteger(const std::string& name) const;
    void setBool(const std::string& name, bool v);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);

    // Switches at once (layer -1: the first layer with that state); normalizedTime sets the
    // start, kKeepTime starts from the beginning. False, logged, for an unknown state.
    bool play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    bool play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into the state over a duration given as a share of the current state's length.
    bool crossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedTime = 0);
    bool crossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTime = 0);
    bool crossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float normalizedTime = 0);

    AnimatorStateInfo currentStateInfo(int layer) const;
    AnimatorStateInfo nextStateInfo(int layer) const;
    bool isInTransition(int layer) const;
    int layerCount() const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float w);
    bool hasState(int layer, int stateHash) const;
    static int stringToHash(const std::string& s) { return AnimatorController::hash(s); }

    // None unless content or the game gave one.
    Avatar* avatar() const { return avatar_.get(); }
    void setAvatar(Avatar* a);

    // Target matching is kept as state: a new request replaces the running one, and the match
    // ends, reached, once the base layer's current state passes the request's target time.
    void matchTarget(Vec3 position, Quat rotation, AvatarTarget bodyPart, Vec3 positionWeight, float rotationWeight,
                     float startNormalizedTime, float targetNormalizedTime);
    // Ends a running match; with completeMatch it counts as reached at once.
    void interruptMatchTarget(bool completeMatch = true);
    bool isMatchingTarget() const { return match_.active; }
    const TargetMatch& targetMatch() const { return match_; }

    // The recorder keeps the animator's times of the frames it saw (no poses): frameCount of them
    // at most, the oldest dropped first (0 or more than kMaxRecordedFrames: kMaxRecordedFrames).
    // A negative count is logged and records nothing. The times are -1 without a recording.
    static constexpr int kMaxRecordedFrames = 10000;
    void startRecording(int frameCount);
    void stopRecording();
    float recorderStartTime() const;
    float recorderStopTime() const;
    // Playback of the recording holds the layers where they are and runs `playbackTime` from the
    // recording's start to its stop; without a recording it is logged and does nothing.
    void startPlayback();
    void stopPlayback();
    AnimatorRecorderMode recorderMode() const { return recorderMode_; }
    float playbackTime() const { return playbackTime_; }

    // Inverse kinematics, as state: what the pass would place. Nothing here moves the model.
    void setIKPosition(AvatarIKGoal goal, Vec3 p);
    void setIKPositionWeight(AvatarIKGoal goal, float w);
    void setIKRotation(AvatarIKGoal goal, Quat r);
    void setIKRotationWeight(AvatarIKGoal goal, float w);
    const IKGoalState& ikGoal(AvatarIKGoal goal) const;
    void setLookAtPosition(Vec3 p) { lookAt_.position = p; }
    void setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight);
    const LookAtState& lookAt() const { return lookAt_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // One frame (called by the animation system).
    void step(double dt);
    // The animator's own clock: the seconds its frames covered, at its speed.
    double time() const { return time_; }

private:
    struct LayerRun {
        int state = 0, next = -1;
        double time = 0, nextTime = 0;
        double elapsed = 0, duration = 0;
        float weight = 1;
    };
    AnimatorController::Parameter* param(const std::string& name, AnimatorController::ParamType type);
    const AnimatorController::Parameter* param(const std::string& name) const;
    bool findState(int hash, int& layer, int& index) const;
    bool startTransition(int layer, int to, double seconds, float normalizedTime);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    void stepLayer(size_t i, double dt);
    AnimatorStateInfo info(int layer, int state, double time) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<AnimatorController::Parameter> params_;
    std::vector<LayerRun> layers_;
    Ref<Avatar> avatar_;
    TargetMatch match_;
    AnimatorRecorderMode recorderMode_ = AnimatorRecorderMode::Offline;
    std::deque<float> recorded_;  // the times of the recorded frames
    size_t recordRoom_ = 0;
    float playbackTime_ = -1;
    double time_ = 0;
    std::array<IKGoalState, 4> ikGoals_{};
    LookAtState lookAt_;
};

}  // namespace engine
