#pragma once
// A state-machine graph: its named parameters and its states (the any-state among them). A
// graph asset is a shared template; every runner works on its own deep copy.
#include "engine/Object.h"
#include "engine/Value.h"
#include "statemachine/GraphArena.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/State.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace StateMachine {

class StateMachineBehaviour;

class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

private:
    // A copy's states, nodes and parameters (first, so it outlives them); and, on a graph that is
    // copied, the memory its last copy took, for the next copy's first block.
    GraphArena arena_;
    mutable size_t copyBytes_ = 0;

public:
    std::string name;
    bool sceneInstancePopups = true;  // editor option
    std::vector<std::unique_ptr<NamedParameter>> parameters;

private:
    uint64_t parametersRevision_ = 0;  // beside the list: every bound read looks at both

public:
    std::vector<std::unique_ptr<State>> states;
    // Set on a runtime copy: the scene object carrying the runner, and the runner.
    engine::Ref<engine::GameObject> owner;
    StateMachineBehaviour* behaviour = nullptr;
    std::string description;

    // Fills `target` with a deep copy of `source`: parameters, states, actions, transitions and
    // conditions, each node's parameter fields cloned and pointed at the target, transitions
    // relinked by state id.
    static void Copy(const StateMachine& source, StateMachine& target);
    // Binds a copy to its runner.
    void Initialize(StateMachineBehaviour* runner);
    void DeleteStates();
    void DeleteParameters();

    // Counts changes of the parameter list made through the machine (AddParameter,
    // DeleteParameters, Copy, a parameter's SetName); bound parameters resolved against an
    // older count look their names up again.
    uint64_t parametersRevision() const { return parametersRevision_; }
    void parametersChanged();

    // The first of the machine's own parameters with exactly that name (the global collection
    // is not searched), or none.
    NamedParameter* GetPrameter(const std::string& name) const;
    // Writes the value into the parameter of that name through its Value. The value must be of
    // the parameter's own kind; another kind is logged and writes nothing. A missing name does
    // nothing; game-object, list and any-value parameters are left unchanged.
    void SetParameter(const std::string& name, const engine::Value& value);

    template <class P>
    P* AddParameter(const std::string& parameterName) {
        auto p = std::make_unique<P>();
        p->parameterName = parameterName;
        p->stateMachine = this;
        P* raw = p.get();
        parameters.push_back(std::move(p));
        parametersChanged();
        return raw;
    }
    template <class S = State>
    S* AddState(const std::string& stateName, const std::string& stateId) {
        auto s = std::make_unique<S>();
        s->name = stateName;
        s->id = stateId;
        S* raw = s.get();
        states.push_back(std::move(s));
        return raw;
    }
};

}  // namespace StateMachine
