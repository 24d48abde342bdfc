#pragma once
// State-based animation: runs an animator controller's layers, switching states by its
// transitions as the parameters change, or at once by play and cross-fade.
#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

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

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // One frame (called by the animation system).
    void step(double dt);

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
};

}  // namespace engine
