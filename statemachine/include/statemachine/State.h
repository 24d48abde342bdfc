#pragma once
// A state of a graph: ordered actions, ordered outgoing transitions, an id every link resolves
// by, and the default flag.
#include "engine/Math.h"
#include "statemachine/GraphAllocator.h"
#include "statemachine/StateAction.h"
#include "statemachine/StateTransition.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace StateMachine {

class State {
public:
    State() = default;
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Made in the open graph arena while a graph is copied (see GraphArena.h), else on the heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;

    // The lists a step walks first, the texts after them.
    GraphList<StateTransition> transitions;
    GraphList<StateAction> actions;
    std::string name;          // the display name SetState matches
    engine::Vec4 position;     // editor canvas rectangle (x, y, width, height)
    std::string id;
    bool isDefaultState = false;
    std::string description;

    virtual bool IsAnyState() const { return false; }
    // A state of the same kind with this one's name, id, flags and texts and no actions or
    // transitions.
    virtual std::unique_ptr<State> CloneEmpty() const;

    void Initialize(StateMachine* machine);
    // Enabled actions' OnEnter in order, then every transition's DoEnter.
    void DoEnter();
    // OnUpdate of enabled, unfinished actions.
    void DoUpdate();
    // Reset and OnExit of every action, then every transition's DoExit.
    void DoExit();
    void DoFixedUpdate();
    void DoOnAnimatorIK(int layer);
    void DoAnimatorMove();
    void DoOnGUI();
    // Every enabled action has finished (true without enabled actions).
    bool IsFinished() const;
    // The target of the first valid transition, or none.
    State* ValidateTransitions();

    void DeleteState();
    void DeleteTransitions();
    void DeleteActions();

    template <class T>
    T* AddAction() {
        auto a = makeNode<T>();
        T* raw = a.get();
        actions.push_back(std::move(a));
        return raw;
    }
    StateTransition* AddTransition(State* to);

protected:
    void copyInto(State& dst) const;
};

}  // namespace StateMachine
