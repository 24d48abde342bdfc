#pragma once
// Runs one state-machine graph on a scene object. When created it makes its own deep copy of
// the graph asset, finds the default state and the any-state, and from then on steps the graph
// every third engine frame: enter (first step) or update the any-state and the current state,
// check transitions (the current state's first, then the any-state's) and move to the chosen
// state. Battle code steers it through machine parameters, `isPaused` and SetDefaultState.
// Steps come from the routine "update", after every behaviour's update of their frame.
#include "engine/JsonFwd.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "statemachine/AnyState.h"
#include "statemachine/StateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace StateMachine {

class StateMachineBehaviour : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<StateMachineBehaviour>& t);
    // Frames between steps.
    static constexpr int kStepFrames = 3;
    // The stepping routine's name.
    static constexpr const char* kStepRoutine = "update";

    std::shared_ptr<const StateMachine> stateMachine;     // the graph asset
    std::unique_ptr<StateMachine> executingStateMachine;  // this runner's copy
    State* anyState = nullptr;
    State* currentState = nullptr;
    int group = 0;
    bool start = true;
    bool isPaused = true;
    bool initialized = false;
    engine::Event<const std::string&> onReceiveEvent;
    State* state = nullptr;  // the target chosen by the step in progress
    bool startedEnter = false;

    void awake() override;
    // Starts the stepping routine anew; disabling stops it.
    void onEnable() override;
    void onDisable() override;

    // Prepares the runner if it is not yet, then unpauses it.
    void EnableStateMachine();
    // Runs another graph: prepares again; the old copy is dropped without exiting its state.
    void SetStateMachine(std::shared_ptr<const StateMachine> asset);
    void SetDefaultState();
    void SetState(const std::string& stateName);
    void SetState(State* target);
    State* CheckTransition();
    // True pauses; false disables the component.
    void DisableStateMachine(bool pause);
    void SendEvent(const std::string& eventName);
    void SetParameter(const std::string& parameterName, const engine::Value& value);
    NamedParameter* GetParameter(const std::string& parameterName) const;

    // One step, as the stepping rhythm performs it.
    void Step();

private:
    // Waits three frames and steps unless paused, over and over while the runner is on.
    engine::Routine stepLoop();
    void Prepare();
    bool prepareCopy();
    void moveTo(State* target);
    void moveToNamed(const std::string& stateName);
    void moveToDefault();
    void exitCurrent();
    template <class F>
    void guarded(const char* what, F&& f);
    void logError(const char* what, const char* error) const;

    uint64_t loopRun_ = 0;      // bumped at each enable and disable; an older loop does not restart
    uint64_t generation_ = 0;   // bumped at each preparation, so a step notices a new copy
    int busy_ = 0;                           // nesting of guarded calls
    std::vector<std::unique_ptr<StateMachine>> retired_;  // copies replaced during a call, kept until it ends
};

}  // namespace StateMachine

namespace engine {
// A runner's graph in scene and template files: the resource path of a graph file.
template <>
struct FieldCodec<std::shared_ptr<const ::StateMachine::StateMachine>> {
    static bool read(const Json& j, std::shared_ptr<const ::StateMachine::StateMachine>& out, LoadContext& ctx);
    static void copy(const std::shared_ptr<const ::StateMachine::StateMachine>& src,
                     std::shared_ptr<const ::StateMachine::StateMachine>& dst, const CloneContext&) {
        dst = src;
    }
};
}  // namespace engine
