#include "statemachine/StateMachineBehaviour.h"

#include "statemachine/GraphFile.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"

namespace StateMachine {

namespace {
// Hands the running routine its own handle without suspending it, so the stepping loop can tell
// whether it was stopped by name during its step.
struct OwnHandle {
    engine::RoutineHandle handle;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(engine::detail::RoutineCoro h) noexcept {
        handle = engine::RoutineHandle(h.promise().state);
        return false;
    }
    engine::RoutineHandle await_resume() noexcept { return std::move(handle); }
};
// A copy's state lies in the copy's arena with its actions, transitions, conditions and their
// parameters right after it: asking for the first lines of that memory at once, before the step
// walks it, lets the reads wait together instead of one after another once a runner's memory has
// left the caches between its steps (many runners). About what the any-state and a state of a
// small graph take.
constexpr int kAnyStateLines = 16;
constexpr int kStateLines = 24;
void fetchAhead(const State* s, int lines) {
    const char* p = reinterpret_cast<const char*>(s);
    for (int i = 0; i < lines; ++i) __builtin_prefetch(p + 64 * i);
}
}  // namespace

void StateMachineBehaviour::describe(engine::TypeInfo<StateMachineBehaviour>& t) {
    t.base<engine::Behaviour>();
    t.field("stateMachine", &StateMachineBehaviour::stateMachine);
    t.field("group", &StateMachineBehaviour::group);
    t.field("start", &StateMachineBehaviour::start);
    t.field("isPaused", &StateMachineBehaviour::isPaused);
    t.method("EnableStateMachine", &StateMachineBehaviour::EnableStateMachine);
    t.method("SetDefaultState", &StateMachineBehaviour::SetDefaultState);
    t.method("DisableStateMachine", &StateMachineBehaviour::DisableStateMachine);
    t.method("SendEvent", &StateMachineBehaviour::SendEvent);
    t.method("SetState", static_cast<void (StateMachineBehaviour::*)(const std::string&)>(&StateMachineBehaviour::SetState));
    t.routine(kStepRoutine, &StateMachineBehaviour::stepLoop);
}

void StateMachineBehaviour::awake() { Prepare(); }

// The rhythm restarts at every enable: the first step comes three frames later.
void StateMachineBehaviour::onEnable() {
    ++loopRun_;
    stopRoutine(kStepRoutine);
    startRoutine(kStepRoutine);
}

void StateMachineBehaviour::onDisable() {
    ++loopRun_;
    stopRoutine(kStepRoutine);
}

// Routines resume after every behaviour's update of their frame, so a step sees what the
// frame's updates wrote. A pause skips the step, not the rhythm. One routine steps the runner
// for as long as it stays on: a loop switched off during its own step (the runner disabled, or
// disabled and enabled again, or destroyed, by a node) ends; one stopped by name during the step
// while the runner stays on hands over to a fresh loop, so the rhythm goes on.
engine::Routine StateMachineBehaviour::stepLoop() {
    const uint64_t run = loopRun_;
    engine::RoutineHandle me = co_await OwnHandle{};
    for (;;) {
        co_await engine::wait::Awaiter(engine::detail::WaitKind::NextFrame, kStepFrames);
        if (!isPaused) Step();
        if (run != loopRun_ || isDestroyed()) co_return;
        if (!me.running()) {
            startRoutine(kStepRoutine);
            co_return;
        }
    }
}

void StateMachineBehaviour::Prepare() {
    ++generation_;
    if (!stateMachine || stateMachine->states.empty()) {
        setEnabled(false);
        startedEnter = false;
        return;
    }
    setEnabled(true);
    auto copy = std::make_unique<StateMachine>();
    copy->owner = engine::Ref<engine::GameObject>(gameObject());
    StateMachine::Copy(*stateMachine, *copy);
    copy->Initialize(this);
    copy->name = stateMachine->name;
    if (busy_ > 0 && executingStateMachine) retired_.push_back(std::move(executingStateMachine));
    executingStateMachine = std::move(copy);
    state = nullptr;
    currentState = nullptr;
    anyState = nullptr;
    for (auto& s : executingStateMachine->states)
        if (s->isDefaultState) {
            currentState = s.get();
            break;
        }
    for (auto& s : executingStateMachine->states)
        if (s->IsAnyState()) {
            anyState = s.get();
            break;
        }
    if (!anyState) {
        ELOG_WARN("[{}] has no any-state; the state machine on '{}' does not run", executingStateMachine->name,
                  gameObject()->name());
        setEnabled(false);
        return;
    }
    initialized = true;
    if (start) isPaused = false;
    startedEnter = false;
}

void StateMachineBehaviour::Step() {
    if (!executingStateMachine || !anyState) return;
    guarded("step", [this] {
        // A graph swapped by one of its own nodes ends the step; the next one starts the new copy.
        const uint64_t generation = generation_;
        fetchAhead(anyState, kAnyStateLines);
        if (currentState) fetchAhead(currentState, kStateLines);
        if (!startedEnter) {
            startedEnter = true;
            anyState->DoEnter();
            if (generation == generation_ && currentState) currentState->DoEnter();
        } else {
            anyState->DoUpdate();
            if (generation == generation_ && currentState) currentState->DoUpdate();
        }
        if (generation == generation_) {
            state = CheckTransition();
            moveTo(state);
        }
    });
    state = nullptr;
}

State* StateMachineBehaviour::CheckTransition() {
    State* s = currentState ? currentState->ValidateTransitions() : nullptr;
    if (!s && anyState) s = anyState->ValidateTransitions();
    return s;
}

void StateMachineBehaviour::exitCurrent() {
    if (currentState) currentState->DoExit();
}

void StateMachineBehaviour::moveTo(State* target) {
    if (!target || !executingStateMachine) return;
    const std::string& id = target->id;  // a copy replaced meanwhile stays alive until the call ends
    exitCurrent();
    currentState = nullptr;
    // A state of the running copy is entered as it is (a transition's target always is one);
    // one of another graph (the asset, a copy replaced during the exit) by its id.
    const auto& states = executingStateMachine->states;
    for (auto& s : states)
        if (s.get() == target) {
            currentState = target;
            break;
        }
    if (!currentState)
        for (auto& s : states)
            if (s->id == id) {
                currentState = s.get();
                break;
            }
    if (currentState) currentState->DoEnter();
}

void StateMachineBehaviour::moveToNamed(const std::string& stateName) {
    if (!executingStateMachine) return;
    exitCurrent();
    currentState = nullptr;
    for (auto& s : executingStateMachine->states)
        if (s->name == stateName) {
            currentState = s.get();
            break;
        }
    if (currentState) currentState->DoEnter();
}

void StateMachineBehaviour::moveToDefault() {
    if (!executingStateMachine) return;
    exitCurrent();
    currentState = nullptr;
    for (auto& s : executingStateMachine->states)
        if (s->isDefaultState) {
            currentState = s.get();
            break;
        }
    if (currentState) currentState->DoEnter();
}

// Errors raised by nodes end the call in progress and are logged. A copy replaced during the
// call (a node that swaps the graph) is kept alive until the outermost call ends.
template <class F>
void StateMachineBehaviour::guarded(const char* what, F&& f) {
    ++busy_;
    try {
        f();
    } catch (const std::exception& e) {
        logError(what, e.what());
    } catch (...) {
        logError(what, "an unknown error");
    }
    if (--busy_ == 0) retired_.clear();
}

void StateMachineBehaviour::logError(const char* what, const char* error) const {
    ELOG_ERROR("[{}] {} of the state machine on '{}' ended by an error: {}",
               executingStateMachine ? executingStateMachine->name : std::string(), what, gameObject()->name(), error);
}

void StateMachineBehaviour::EnableStateMachine() {
    if (!initialized) Prepare();
    isPaused = false;
}

void StateMachineBehaviour::SetStateMachine(std::shared_ptr<const StateMachine> asset) {
    stateMachine = std::move(asset);
    Prepare();
}

void StateMachineBehaviour::SetDefaultState() {
    guarded("SetDefaultState", [this] { moveToDefault(); });
}

void StateMachineBehaviour::SetState(const std::string& stateName) {
    guarded("SetState", [&] { moveToNamed(stateName); });
}

void StateMachineBehaviour::SetState(State* target) {
    guarded("SetState", [&] { moveTo(target); });
}

void StateMachineBehaviour::DisableStateMachine(bool pause) {
    if (pause)
        isPaused = true;
    else
        setEnabled(false);
}

void StateMachineBehaviour::SendEvent(const std::string& eventName) {
    guarded("SendEvent", [&] { onReceiveEvent.invoke(eventName); });
}

void StateMachineBehaviour::SetParameter(const std::string& parameterName, const engine::Value& value) {
    if (executingStateMachine) executingStateMachine->SetParameter(parameterName, value);
}

NamedParameter* StateMachineBehaviour::GetParameter(const std::string& parameterName) const {
    return executingStateMachine ? executingStateMachine->GetPrameter(parameterName) : nullptr;
}

}  // namespace StateMachine

namespace engine {
bool FieldCodec<std::shared_ptr<const ::StateMachine::StateMachine>>::read(
    const Json& j, std::shared_ptr<const ::StateMachine::StateMachine>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return false;
    std::string path = j.get<std::string>();
    out = ::StateMachine::GraphFile::Load(path);
    if (!out) ctx.error("state-machine graph '" + path + "' not found (" + ctx.objectPath + " field " + ctx.field + ")");
    return true;
}
}  // namespace engine

ENGINE_DESCRIBED(StateMachine::StateMachineBehaviour)
