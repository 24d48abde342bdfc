/*
 * Turns a JSON document into parameters, layers, states and transitions, and reports problems to
 * the load context instead of stopping at the first one. read() takes the parameters and then the
 * layers, and each layer reads its states before its transitions because transitions store state
 * indices. The helper readers return whether their entry may be kept, and the caller appends it
 * only then. Several of them decide this by comparing the context's error count before and after,
 * so an error in a nested entry also fails the entry around it. Condition parameters are checked
 * by name at the very end.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Describe.h"

#include <cstdint>

namespace engine {

// FNV-1a in 32 bits: xor the byte in, then multiply, with unsigned overflow wrapping as intended.
// Reading the characters as unsigned char keeps bytes above 127 from being sign-extended, so the
// result does not depend on whether plain char is signed.
int AnimatorController::hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

namespace {

using Reader = ContentReader;

// The name and the type are both checked before returning, so one load reports both mistakes of
// the same entry.
bool readParam(Reader r, AnimatorController::Parameter& p) {
    using T = AnimatorController::ParamType;
    if (!r.valid()) return false;
    p.name = r.get<std::string>("name", "");
    std::string type = r.get<std::string>("type", "");
    bool ok = true;
    if (p.name.empty()) r.error("name", "a parameter needs a name"), ok = false;
    if (type == "float") p.type = T::Float;
    else if (type == "int") p.type = T::Int;
    else if (type == "bool") p.type = T::Bool;
    else if (type == "trigger") p.type = T::Trigger;
    else r.error("type", "unknown parameter type '" + type + "'"), ok = false;
    // Every kind of parameter keeps its value in one float, so a boolean default of true is stored
    // as 1 and false as 0. Without a default the value stays as the struct initialised it, and a
    // default that cannot be read as a float rejects the parameter.
    if (const Json* d = r.raw("default")) {
        if (d->is_boolean()) p.value = d->get<bool>() ? 1.0f : 0.0f;
        else if (auto v = r.get<float>("default")) p.value = *v;
        else ok = false;
    }
    r.finish();  // unknown keys are reported; the rest of the entry stands
    return ok;
}

bool readCondition(Reader r, AnimatorController::Condition& c) {
    using M = AnimatorController::Mode;
    static const std::pair<const char*, M> modes[] = {{"if", M::If},         {"ifNot", M::IfNot},
                                                      {"greater", M::Greater}, {"less", M::Less},
                                                      {"equals", M::Equals}, {"notEqual", M::NotEqual}};
    if (!r.valid()) return false;
    c.parameter = r.get<std::string>("parameter", "");
    // A condition without a mode counts as "if"; a mode that is present but not in the table is an
    // error.
    std::string mode = r.get<std::string>("mode", "if");
    bool found = false;
    for (auto& [n, m] : modes)
        if (mode == n) c.mode = m, found = true;
    bool ok = true;
    if (c.parameter.empty()) r.error("parameter", "a condition needs a parameter"), ok = false;
    if (!found) r.error("mode", "unknown mode '" + mode + "'"), ok = false;
    // The threshold is assigned only when the key exists, so an absent one keeps the struct's
    // initial value while an unreadable one rejects the condition.
    if (r.has("threshold")) {
        if (auto t = r.get<float>("threshold")) c.threshold = *t;
        else ok = false;
    }
    r.finish();  // unknown keys are reported; the rest of the entry stands
    return ok;
}

// Returns the index of the first state with this name, so a later duplicate is never found. A miss
// gives -2 rather than -1 because -1 is the source index of a transition from any state.
int stateIndex(const AnimatorController::Layer& l, const std::string& name) {
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == name) return static_cast<int>(i);
    return -2;
}

bool readState(Reader r, const AnimatorController::Layer& l, AnimatorController::State& s) {
    if (!r.valid()) return false;
    int before = r.context().errors;
    s.name = r.get<std::string>("name", "");
    if (s.name.empty()) r.error("name", "a state needs a name");
    s.tag = r.get<std::string>("tag", "");
    s.length = r.get<float>("length", 1.0f);
    s.speed = r.get<float>("speed", 1.0f);
    s.loop = r.get<bool>("loop", false);
    s.shortHash = AnimatorController::hash(s.name);
    // The full hash covers the layer name, a dot and the state name, such as "Base Layer.Run", so
    // the layer's name must be set before its states are read.
    s.fullHash = AnimatorController::hash(l.name + "." + s.name);
    s.tagHash = AnimatorController::hash(s.tag);
    // The result is taken before finish(), so unknown keys reported there do not reject this
    // state.
    bool ok = r.context().errors == before;
    r.finish();
    return ok;
}

bool readTransition(Reader r, const AnimatorController::Layer& l, AnimatorController::Transition& t) {
    if (!r.valid()) return false;
    int before = r.context().errors;
    std::string from = r.get<std::string>("from", "any"), to = r.get<std::string>("to", "");
    // The word "any" is reserved as a source and is also the default, so a state of that name
    // cannot be picked here. The target gets no such treatment and must be a real state.
    t.from = from == "any" ? -1 : stateIndex(l, from);
    t.to = stateIndex(l, to);
    if (t.from == -2 || t.to < 0) r.error({}, "transition " + from + " -> " + to + " names an unknown state");
    t.duration = r.get<float>("duration", 0.25f);
    // The presence of the key sets the flag, not its value, so an exitTime of 0 still counts as an
    // exit time.
    t.hasExitTime = r.has("exitTime");
    t.exitTime = r.get<float>("exitTime", 1.0f);
    // An error reported for a condition raises the count compared below, so the transition is
    // dropped as a whole rather than kept with fewer conditions, which would let it fire too
    // easily.
    if (const Json* list = r.list("conditions"))
        for (size_t i = 0; i < list->size(); ++i) {
            AnimatorController::Condition c;
            if (readCondition(r.element((*list)[i], r.where() + " condition " + std::to_string(i)), c))
                t.conditions.push_back(c);
        }
    bool ok = r.context().errors == before;
    r.finish();
    return ok;
}

bool readLayer(Reader r, AnimatorController::Layer& l) {
    if (!r.valid()) return false;
    int before = r.context().errors;
    l.name = r.get<std::string>("name", "Base Layer");
    l.weight = r.get<float>("weight", 1.0f);
    std::string where = r.where() + " '" + l.name + "'";
    if (const Json* list = r.list("states"))
        for (size_t i = 0; i < list->size(); ++i) {
            AnimatorController::State s;
            if (readState(r.element((*list)[i], where + " state " + std::to_string(i)), l, s)) l.states.push_back(s);
        }
    // Leaving here protects the front() call below, which needs at least one state.
    if (l.states.empty()) {
        r.error("states", "layer \"" + l.name + "\" has no states");
        return false;
    }
    // Without a defaultState the first state kept is used, so a layer listing Idle and Run starts
    // at index 0.
    std::string def = r.get<std::string>("defaultState", l.states.front().name);
    l.defaultState = stateIndex(l, def);
    if (l.defaultState < 0) r.error("defaultState", "no default state \"" + def + "\"");
    if (const Json* list = r.list("transitions"))
        for (size_t i = 0; i < list->size(); ++i) {
            AnimatorController::Transition t;
            if (readTransition(r.element((*list)[i], where + " transition " + std::to_string(i)), l, t))
                l.transitions.push_back(std::move(t));
        }
    bool ok = r.context().errors == before;
    r.finish();
    return ok;
}

}  // namespace

// Appends to parameters and layers without clearing them, and returns true only if this call added
// no errors. After a false return the entries that were read successfully are still in place.
bool AnimatorController::read(const Json& doc, LoadContext& ctx) {
    int before = ctx.errors;
    Reader r(doc, ctx);
    if (!r.valid()) {
        ctx.error("an animator controller is a JSON object");
        return false;
    }
    if (const Json* list = r.list("parameters"))
        for (size_t i = 0; i < list->size(); ++i) {
            Parameter p;
            if (readParam(r.element((*list)[i], "parameter " + std::to_string(i)), p)) parameters.push_back(p);
        }
    if (const Json* list = r.list("layers"))
        for (size_t i = 0; i < list->size(); ++i) {
            Layer l;
            if (readLayer(r.element((*list)[i], "layer " + std::to_string(i)), l)) layers.push_back(std::move(l));
        }
    r.finish();
    // Reported only when nothing else went wrong, because a rejected layer has already explained
    // why the list is empty.
    if (layers.empty() && ctx.errors == before) ctx.error("an animator controller needs a layer");
    // This runs over the finished parameter list, so a condition naming a parameter that was
    // itself rejected is reported as well.
    for (auto& l : layers)
        for (auto& t : l.transitions)
            for (auto& c : t.conditions) {
                bool known = false;
                for (auto& p : parameters) known = known || p.name == c.parameter;
                if (!known) ctx.error("a condition names the unknown parameter \"" + c.parameter + "\"");
            }
    return ctx.errors == before;
}

}  // namespace engine
