#include "engine/anim/AnimatorController.h"

#include <cstdint>

namespace engine {

int AnimatorController::hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

namespace {

bool readParam(const Json& j, AnimatorController::Parameter& p, std::string& error) {
    using T = AnimatorController::ParamType;
    p.name = j.value("name", std::string());
    std::string type = j.value("type", std::string());
    if (p.name.empty()) return error = "a parameter needs a name", false;
    if (type == "float") p.type = T::Float;
    else if (type == "int") p.type = T::Int;
    else if (type == "bool") p.type = T::Bool;
    else if (type == "trigger") p.type = T::Trigger;
    else return error = "parameter \"" + p.name + "\" has an unknown type", false;
    const Json d = j.value("default", Json(0));
    p.value = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : (d.is_number() ? d.get<float>() : 0.0f);
    return true;
}

bool readCondition(const Json& j, AnimatorController::Condition& c, std::string& error) {
    using M = AnimatorController::Mode;
    static const std::pair<const char*, M> modes[] = {{"if", M::If},         {"ifNot", M::IfNot},
                                                      {"greater", M::Greater}, {"less", M::Less},
                                                      {"equals", M::Equals}, {"notEqual", M::NotEqual}};
    c.parameter = j.value("parameter", std::string());
    std::string mode = j.value("mode", std::string("if"));
    bool found = false;
    for (auto& [n, m] : modes)
        if (mode == n) c.mode = m, found = true;
    if (c.parameter.empty() || !found) return error = "a condition needs a parameter and a known mode", false;
    c.threshold = j.value("threshold", 0.0f);
    return true;
}

int stateIndex(const AnimatorController::Layer& l, const std::string& name) {
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == name) return static_cast<int>(i);
    return -2;
}

bool readLayer(const Json& j, AnimatorController::Layer& l, std::string& error) {
    l.name = j.value("name", std::string("Base Layer"));
    l.weight = j.value("weight", 1.0f);
    for (auto& sj : j.value("states", Json::array())) {
        AnimatorController::State s;
        s.name = sj.value("name", std::string());
        if (s.name.empty()) return error = "layer \"" + l.name + "\": a state needs a name", false;
        s.tag = sj.value("tag", std::string());
        s.length = sj.value("length", 1.0f);
        s.speed = sj.value("speed", 1.0f);
        s.loop = sj.value("loop", false);
        s.shortHash = AnimatorController::hash(s.name);
        s.fullHash = AnimatorController::hash(l.name + "." + s.name);
        s.tagHash = AnimatorController::hash(s.tag);
        l.states.push_back(s);
    }
    if (l.states.empty()) return error = "layer \"" + l.name + "\" has no states", false;
    std::string def = j.value("defaultState", l.states.front().name);
    l.defaultState = stateIndex(l, def);
    if (l.defaultState < 0) return error = "layer \"" + l.name + "\": no default state \"" + def + "\"", false;
    for (auto& tj : j.value("transitions", Json::array())) {
        AnimatorController::Transition t;
        std::string from = tj.value("from", std::string("any")), to = tj.value("to", std::string());
        t.from = from == "any" ? -1 : stateIndex(l, from);
        t.to = stateIndex(l, to);
        if (t.from == -2 || t.to < 0)
            return error = "layer \"" + l.name + "\": transition " + from + " -> " + to + " names an unknown state", false;
        t.duration = tj.value("duration", 0.25f);
        t.hasExitTime = tj.contains("exitTime");
        t.exitTime = tj.value("exitTime", 1.0f);
        for (auto& cj : tj.value("conditions", Json::array())) {
            AnimatorController::Condition c;
            if (!readCondition(cj, c, error)) return false;
            t.conditions.push_back(c);
        }
        l.transitions.push_back(std::move(t));
    }
    return true;
}

}  // namespace

bool AnimatorController::read(const Json& doc, std::string& error) {
    if (!doc.is_object()) return error = "an animator controller is a JSON object", false;
    try {
        for (auto& pj : doc.value("parameters", Json::array())) {
            Parameter p;
            if (!readParam(pj, p, error)) return false;
            parameters.push_back(p);
        }
        for (auto& lj : doc.value("layers", Json::array())) {
            Layer l;
            if (!readLayer(lj, l, error)) return false;
            layers.push_back(std::move(l));
        }
    } catch (const Json::exception& e) {
        error = std::string("malformed value: ") + e.what();
        return false;
    }
    if (layers.empty()) return error = "an animator controller needs a layer", false;
    for (auto& l : layers)
        for (auto& t : l.transitions)
            for (auto& c : t.conditions) {
                bool known = false;
                for (auto& p : parameters) known = known || p.name == c.parameter;
                if (!known) return error = "a condition names the unknown parameter \"" + c.parameter + "\"", false;
            }
    return true;
}

}  // namespace engine
