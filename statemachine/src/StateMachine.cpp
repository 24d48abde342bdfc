/*
 * Makes independent running copies of a state machine graph and handles a machine's parameters by
 * name. Copy works in two passes: it first clones parameters, states, nodes and transitions into
 * the target's arena, then relink turns the source's state pointers into pointers to the copied
 * states. Initialize comes after Copy and ties the finished graph to its runner. Changes to the
 * parameter list go through parametersChanged, which gives the machine a new revision number.
 */
#include "statemachine/StateMachine.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector2Parameter.h"
#include "statemachine/Vector3Parameter.h"
#include "statemachine/NodeType.h"

namespace StateMachine {

namespace {

const std::string kOwner = "Owner";
const std::string kDontUse = "Don't Use";

// Object names of copies keep their source's name: every "(Clone)" goes.
using engine::text::withoutClone;

// Clones every parameter the source node holds in its parameter fields into the copy, pointed at
// the target machine. "Owner" object fields take the target's owner; on actions, "Don't Use"
// fields are flagged as not given.
void rebindFields(const Node& src, Node& dst, StateMachine& target, bool isAction) {
    for (const NodeField* f : dst.nodeType()->parameterFields()) {
        // The parameter is read from the source node but set on the copy, so the two nodes never
        // share one. A field that is null in the source is skipped.
        NamedParameter* p = f->get(src);
        if (!p) continue;
        auto c = p->Clone();
        c->stateMachine = &target;
        if (c->reference == kOwner && c->kind() == ParameterKind::Object) {
            try {
                // The owner is read while copying, so the caller of Copy has to set target.owner
                // beforehand; setting it in Initialize is too late for these fields. An error here
                // is only logged, and the field is still handed to the copy below.
                static_cast<ObjectParameter&>(*c).SetValue(engine::Ref<engine::Object>(target.owner.get()));
            } catch (const ParameterError& e) {
                ELOG_ERROR("[{}] field '{}' of '{}': {}", target.name, f->name, dst.name, e.what());
            }
        }
        if (isAction && c->reference == kDontUse) c->isNone = true;
        f->set(dst, std::move(c));
    }
}

template <class N>
std::unique_ptr<N> cloneNode(const N& src, StateMachine& target, bool isAction) {
    // Null means the node has no type or its type could not clone it. The callers log that and
    // leave the node out, so a copied list can be shorter than its source.
    if (!src.nodeType()) return nullptr;
    std::unique_ptr<Node> n = src.nodeType()->clone(src);
    if (!n) return nullptr;
    n->name = withoutClone(n->name);
    rebindFields(src, *n, target, isAction);
    // The clone comes from the node type of an N, so the unchecked cast down from Node holds.
    // Ownership is passed on by hand because unique_ptr does not convert to a derived type.
    return std::unique_ptr<N>(static_cast<N*>(n.release()));
}

std::unique_ptr<StateTransition> copyTransition(const StateTransition& src, StateMachine& target) {
    auto t = std::make_unique<StateTransition>();
    t->name = withoutClone(src.name);
    t->enabled = src.enabled;
    t->foldout = src.foldout;
    t->mute = src.mute;
    t->conditions.reserve(src.conditions.size());
    for (auto& c : src.conditions) {
        if (auto copy = cloneNode(*c, target, false))
            t->conditions.push_back(std::move(copy));
        else
            ELOG_ERROR("null {}", src.name);
    }
    return t;
}

std::unique_ptr<State> copyState(const State& src, StateMachine& target) {
    auto s = src.CloneEmpty();
    s->name = withoutClone(s->name);
    // The lists at their final size first: no buffer is left behind among the copy's nodes.
    s->actions.reserve(src.actions.size());
    s->transitions.reserve(src.transitions.size());
    for (auto& a : src.actions) {
        if (auto copy = cloneNode(*a, target, true))
            s->actions.push_back(std::move(copy));
        else
            ELOG_ERROR("null {}", src.name);
    }
    // A transition is kept even when some of its conditions could not be cloned, because relink
    // pairs source and copy by index.
    for (auto& t : src.transitions) s->transitions.push_back(copyTransition(*t, target));
    return s;
}

State* findById(const StateMachine& m, const std::string& id) {
    // The first match wins, so ids have to be unique within a graph for links to reach the right
    // state.
    for (auto& s : m.states)
        if (s->id == id) return s.get();
    return nullptr;
}

// Transition t of state i of the copy comes from transition t of state i of the source.
void relink(const StateMachine& source, StateMachine& target) {
    for (size_t i = 0; i < target.states.size(); ++i) {
        auto& srcList = source.states[i]->transitions;
        auto& dstList = target.states[i]->transitions;
        for (size_t t = 0; t < dstList.size(); ++t) {
            const StateTransition& src = *srcList[t];
            StateTransition& dst = *dstList[t];
            // The source's pointers lead into the source graph, so the id is the bridge: a link to
            // the source state with id "b" becomes a link to the copy's state with id "b".
            dst.fromState = src.fromState ? findById(target, src.fromState->id) : nullptr;
            if (!src.toState) {
                ELOG_WARN("[{}] transition '{}' of state '{}' has no target state; it never fires", source.name,
                          dst.name, target.states[i]->name);
                // StateTransition::Validate returns toState, so null here reads the same as a
                // transition whose conditions fail.
                dst.toState = nullptr;
                continue;
            }
            dst.toState = findById(target, src.toState->id);
        }
    }
}

// False when the value is not of the parameter's own kind.
bool writeBoxed(NamedParameter& p, const engine::Value& v) {
    switch (p.kind()) {
        case ParameterKind::Float:
            // The comma operator runs SetValue first and then makes the returned value true;
            // SetValue itself may throw a ParameterError, which SetParameter catches.
            if (auto* f = v.get<float>()) return static_cast<FloatParameter&>(p).SetValue(*f), true;
            return false;
        case ParameterKind::Int:
            if (auto* i = v.get<int>()) return static_cast<IntParameter&>(p).SetValue(*i), true;
            return false;
        case ParameterKind::Bool:
            if (auto* b = v.get<bool>()) return static_cast<BoolParameter&>(p).SetValue(*b), true;
            return false;
        case ParameterKind::Color:
            if (auto* c = v.get<engine::Color>()) return static_cast<ColorParameter&>(p).SetValue(*c), true;
            return false;
        case ParameterKind::Object:
            // None is a valid value for object and string parameters and clears them; the other
            // kinds handled above and below need a value of their own type.
            if (v.isNone()) return static_cast<ObjectParameter&>(p).SetValue({}), true;
            if (auto* o = v.get<engine::Ref<engine::Object>>()) return static_cast<ObjectParameter&>(p).SetValue(*o), true;
            return false;
        case ParameterKind::String:
            if (v.isNone()) return static_cast<StringParameter&>(p).SetValue({}), true;
            if (auto* s = v.get<std::string>()) return static_cast<StringParameter&>(p).SetValue(*s), true;
            return false;
        case ParameterKind::Vector2:
            if (auto* v2 = v.get<engine::Vec2>()) return static_cast<Vector2Parameter&>(p).SetValue(*v2), true;
            return false;
        case ParameterKind::Vector3:
            if (auto* v3 = v.get<engine::Vec3>()) return static_cast<Vector3Parameter&>(p).SetValue(*v3), true;
            return false;
        default:
            return true;  // game-object, list and any-value parameters are left as they are
    }
}

}  // namespace

// Source and target must be different machines, since the target is emptied before the source is
// read. Name and owner are not copied; the caller sets them.
void StateMachine::Copy(const StateMachine& source, StateMachine& target) {
    // The old nodes lie in the arena, so they have to be destroyed before its memory is cleared.
    target.DeleteStates();
    target.DeleteParameters();
    target.arena_.clear();
    // copyBytes_ holds what the previous copy of this source used, so a repeated copy can reserve
    // its memory in one go.
    target.arena_.reserve(source.copyBytes_);
    {
        GraphArena::Scope open(target.arena_);
        for (auto& p : source.parameters) {
            auto c = p->Clone();
            c->stateMachine = &target;
            target.parameters.push_back(std::move(c));
        }
        // One new revision after the loop covers all the parameters just added.
        target.parametersChanged();
        for (auto& s : source.states) target.states.push_back(copyState(*s, target));
    }
    source.copyBytes_ = target.arena_.used();
    // Linking waits until every state exists, because a transition may lead forward: one in state
    // 0 can point to state 2, which is not there yet while state 0 is being copied.
    relink(source, target);
}

void StateMachine::Initialize(StateMachineBehaviour* runner) {
    behaviour = runner;
    // With a null runner, an owner set earlier stays in place.
    if (runner) owner = engine::Ref<engine::GameObject>(runner->gameObject());
    for (auto& p : parameters) p->Bind(this);
    for (auto& s : states) s->Initialize(this);
}

void StateMachine::DeleteStates() {
    // Each state gets its DeleteState call while the whole list is still alive; only then are the
    // states destroyed.
    for (auto& s : states) s->DeleteState();
    states.clear();
}

void StateMachine::DeleteParameters() {
    parameters.clear();
    parametersChanged();
}

// Revisions come from one count shared by every machine, so a machine made where another one
// was freed never repeats a revision a parameter remembers.
void StateMachine::parametersChanged() {
    // The count is raised before use, so the first revision is 1 and 0 is never given out. If
    // machine A takes 1 and machine B takes 2, the next change in A gives 3.
    static uint64_t next = 0;
    parametersRevision_ = ++next;
}

NamedParameter* StateMachine::GetPrameter(const std::string& parameterName) const {
    // The first parameter of that name wins. The machine keeps ownership, so the pointer is good
    // only until DeleteParameters or the next Copy into this machine.
    for (auto& p : parameters)
        if (p->parameterName == parameterName) return p.get();
    return nullptr;
}

void StateMachine::SetParameter(const std::string& parameterName, const engine::Value& value) {
    NamedParameter* p = GetPrameter(parameterName);
    // An unknown name is ignored without a log entry, unlike a value of the wrong kind.
    if (!p) return;
    try {
        if (!writeBoxed(*p, value))
            ELOG_ERROR("[{}] parameter '{}' is a {} parameter and cannot take a {} value; nothing written", name,
                       parameterName, kindName(p->kind()), value.kindName());
    } catch (const ParameterError& e) {
        ELOG_ERROR("[{}] setting parameter '{}': {}", name, parameterName, e.what());
    }
}

}  // namespace StateMachine
