#pragma once
// The graph a state-based animator runs: parameters, and per layer its states and the
// transitions between them. Content (a JSON text asset, see engine/README.md).
#include "engine/JsonFwd.h"

#include <string>
#include <vector>

namespace engine {

class LoadContext;

struct AnimatorController {
    enum class ParamType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Float;
        float value = 0;  // numbers and flags alike (0 or 1)
    };
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        float duration = 0.25f;  // seconds
        bool hasExitTime = false;
        float exitTime = 1;  // normalised time of the source state
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name, tag;
        int shortHash = 0, fullHash = 0, tagHash = 0;
        float length = 1;  // seconds at speed 1
        float speed = 1;
        bool loop = false;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // False when the document is malformed (every fault is reported to `ctx`).
    bool read(const Json& doc, LoadContext& ctx);
    // A name's hash as the animator compares states ("Base Layer.Idle" or "Idle").
    static int hash(const std::string& s);
};

}  // namespace engine
