/*
 * Turns the JSON of a graph file into parameters and nodes. readParameters serves machines and
 * collections, while readAction and readCondition share readNode, which looks the type up in the
 * NodeRegistry, creates the node and fills its fields by key. Machine parameters and node
 * parameter fields both store their values through readStored, which decides what JSON suits each
 * kind. Content faults are recorded in the LoadContext and reading goes on with the next item.
 * graphText, graphList and graphFlag set how absent and null keys are treated, here and in
 * GraphFile.
 */
#include "GraphReading.h"

#include "engine/Log.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GameObjectParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/SystemObjectParameter.h"
#include "statemachine/Vector2Parameter.h"
#include "statemachine/Vector3Parameter.h"
#include "engine/Json.h"
#include "engine/Describe.h"
#include "statemachine/NodeType.h"

#include <limits>

namespace StateMachine {

namespace {

using engine::Json;
using engine::LoadContext;

// Stand-ins for nodes whose type no class registered: kept in their place, disabled.
class UnknownAction : public StateAction {
public:
    static void describe(NodeInfo<UnknownAction>& t) {
        t.base<StateAction>();
        t.field("typeName", &UnknownAction::typeName);
    }
    // The type text as the file gives it, empty when the file names none. readNode sets it
    // directly.
    std::string typeName;
};

// The condition counterpart of UnknownAction. It is a class of its own because a transition's list
// takes only StateCondition nodes.
class UnknownCondition : public StateCondition {
public:
    static void describe(NodeInfo<UnknownCondition>& t) {
        t.base<StateCondition>();
        t.field("typeName", &UnknownCondition::typeName);
    }
    std::string typeName;
};

// The order of the tests decides the type: 3 becomes an int and 3.5 a float, while 3000000000 is
// above the int maximum of 2147483647 and goes on to the float test. Arrays and objects give false
// and leave `out` untouched.
bool scalarValue(const Json& j, engine::Value& out) {
    if (j.is_null()) out = engine::Value();
    else if (j.is_boolean()) out = engine::Value(j.get<bool>());
    else if (j.is_number_integer() && j.get<int64_t>() >= std::numeric_limits<int>::min() &&
             j.get<int64_t>() <= std::numeric_limits<int>::max())
        out = engine::Value(static_cast<int>(j.get<int64_t>()));
    else if (float f; engine::detail::readArithmetic(j, f)) out = engine::Value(f);
    else if (j.is_string()) out = engine::Value(j.get<std::string>());
    else return false;
    return true;
}

// Lets the compiler pick the FieldCodec from the type of `out`.
template <class T>
bool codec(const Json& j, T& out, LoadContext& ctx) {
    return engine::FieldCodec<T>::read(j, out, ctx);
}

// The stored value of a parameter, as written in a file. False on a value of the wrong kind.
bool readStored(NamedParameter& p, const Json& j, LoadContext& ctx) {
    // The static_casts below rely on kind() naming the parameter's real class, as makeParameter
    // pairs them.
    switch (p.kind()) {
        case ParameterKind::Bool: return codec(j, static_cast<BoolParameter&>(p).Stored(), ctx);
        case ParameterKind::Color: return codec(j, static_cast<ColorParameter&>(p).Stored(), ctx);
        case ParameterKind::Int: {
            // Only whole numbers are taken: 3.0 is refused, and so is 2147483648, which would not
            // survive the cast to 32 bits.
            if (!j.is_number_integer()) return false;
            int64_t v = j.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
            static_cast<IntParameter&>(p).SetValue(static_cast<int32_t>(v));
            return true;
        }
        case ParameterKind::Float: {
            // Read into a local first, so a value of the wrong kind leaves the parameter as it
            // was. The vector cases do the same.
            float f = 0;
            if (!codec(j, f, ctx)) return false;
            static_cast<FloatParameter&>(p).SetValue(f);
            return true;
        }
        case ParameterKind::String: {
            // Null is accepted and stored as an empty string.
            if (!j.is_null() && !j.is_string()) return false;
            static_cast<StringParameter&>(p).SetValue(j.is_string() ? j.get<std::string>() : std::string());
            return true;
        }
        case ParameterKind::Vector2: {
            engine::Vec2 v;
            if (!codec(j, v, ctx)) return false;
            static_cast<Vector2Parameter&>(p).SetValue(v);
            return true;
        }
        case ParameterKind::Vector3: {
            engine::Vec3 v;
            if (!codec(j, v, ctx)) return false;
            static_cast<Vector3Parameter&>(p).SetValue(v);
            return true;
        }
        case ParameterKind::Object:
        case ParameterKind::GameObject: return j.is_null();  // objects are set at run time only
        case ParameterKind::List: {
            // Null leaves the list unset; ListParameter::Value makes an empty one when it is first
            // asked for.
            if (j.is_null()) return true;
            if (!j.is_array()) return false;
            // The list is handed over only when complete. One entry that is not a scalar, such as
            // a nested array, refuses the whole list.
            auto list = std::make_shared<ValueList>(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                if (!scalarValue(j[i], (*list)[i])) return false;
            static_cast<ListParameter&>(p).SetValue(list);
            return true;
        }
        case ParameterKind::SystemObject: return scalarValue(j, static_cast<SystemObjectParameter&>(p).Stored());
    }
    return false;
}

// Each kind must give the class that readStored casts to, so a new kind needs a case in both
// switches. readParameter uses the result without a null test, so every kind that kindFromName can
// return needs a case here.
std::unique_ptr<NamedParameter> makeParameter(ParameterKind k) {
    switch (k) {
        case ParameterKind::Bool: return std::make_unique<BoolParameter>();
        case ParameterKind::Int: return std::make_unique<IntParameter>();
        case ParameterKind::Float: return std::make_unique<FloatParameter>();
        case ParameterKind::String: return std::make_unique<StringParameter>();
        case ParameterKind::Vector2: return std::make_unique<Vector2Parameter>();
        case ParameterKind::Vector3: return std::make_unique<Vector3Parameter>();
        case ParameterKind::Color: return std::make_unique<ColorParameter>();
        case ParameterKind::Object: return std::make_unique<ObjectParameter>();
        case ParameterKind::GameObject: return std::make_unique<GameObjectParameter>();
        case ParameterKind::List: return std::make_unique<ListParameter>();
        case ParameterKind::SystemObject: return std::make_unique<SystemObjectParameter>();
    }
    return nullptr;
}

// The value is read while the parameter is still constant, so reading never follows a binding.
void readValueAndBinding(NamedParameter& p, engine::ContentReader& r, LoadContext& ctx) {
    // A missing value keeps the parameter's default. An unsuitable one is an error, but the
    // parameter stays, so references to its name still have something to find.
    if (const Json* v = r.raw("value"); v && !readStored(p, *v, ctx))
        ctx.error(ctx.objectPath + ": the value does not suit a " + kindName(p.kind()) + " parameter");
    // Without the key the parameter is constant, even when a reference is given; the reference
    // text is kept either way.
    p.isConstant = graphFlag(r, "constant", true);
    p.reference = graphText(r, "reference");
}

// Null when the entry is not an object or its kind is unknown; readParameters then leaves it out.
std::unique_ptr<NamedParameter> readParameter(const Json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error(ctx.objectPath + ": a parameter must be an object");
        return nullptr;
    }
    engine::ContentReader r(j, ctx, ctx.objectPath);
    std::string kind = graphText(r, "kind");
    auto k = kindFromName(kind);
    if (!k) {
        ctx.error(ctx.objectPath + ": unknown parameter kind '" + kind + "'");
        return nullptr;
    }
    auto p = makeParameter(*k);
    p->parameterName = graphText(r, "name");
    readValueAndBinding(*p, r, ctx);
    r.finish();
    return p;
}

// A node's parameter field: null (no parameter), {"value": ...} (a constant) or
// {"reference": "Name"} (bound by name; "Owner" and "Don't Use" included).
void readParameterField(Node& n, const NodeField& f, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        f.set(n, nullptr);
        return;
    }
    // An empty object is refused as well, and the field keeps what the node was created with.
    if (!j.is_object() || (!j.contains("value") && !j.contains("reference"))) {
        ctx.error(ctx.objectPath + " field '" + f.name + "': give {\"value\": ...} or {\"reference\": \"name\"}");
        return;
    }
    // The field itself decides the kind of parameter, so unlike a machine parameter the file gives
    // no "kind" here.
    auto p = f.make();
    engine::ContentReader r(j, ctx, ctx.objectPath + " field '" + f.name + "'");
    // Read before isConstant is cleared below, so the value goes into this parameter and not
    // through a binding.
    if (const Json* v = r.raw("value"); v && !readStored(*p, *v, ctx))
        ctx.error(ctx.objectPath + " field '" + f.name + "': the value does not suit a " + kindName(p->kind()) +
                  " parameter");
    // The presence of the key binds the parameter, whatever its text: a null reference gives a
    // bound parameter with an empty name. When both keys are given, the value is stored and the
    // parameter is still bound.
    if (r.has("reference")) {
        p->isConstant = false;
        p->reference = graphText(r, "reference");
    }
    r.finish();
    f.set(n, std::move(p));
}

// Fields the file leaves out keep the values the node was created with, and a fault in one field
// does not stop the others.
void readFields(Node& n, const Json& fields, LoadContext& ctx) {
    if (fields.is_null()) return;
    if (!fields.is_object()) {
        ctx.error(ctx.objectPath + ": 'fields' must be an object");
        return;
    }
    for (auto& [key, value] : fields.items()) {
        const NodeField* f = n.nodeType()->findField(key);
        ctx.field = key;
        if (!f)
            ctx.error(ctx.objectPath + ": " + n.nodeType()->name + " has no field '" + key + "'");
        else if (f->parameterKind)
            readParameterField(n, *f, value, ctx);
        else if (!f->read(&n, value, ctx))
            ctx.error(ctx.objectPath + " field '" + key + "': a value of the wrong kind");
    }
}

template <class Base, class Unknown>
std::unique_ptr<Base> readNode(const Json& j, LoadContext& ctx, bool action) {
    const char* what = action ? "action" : "condition";
    if (!j.is_object()) {
        ctx.error(ctx.objectPath + ": an " + std::string(what) + " must be an object");
        return nullptr;
    }
    engine::ContentReader r(j, ctx, ctx.objectPath);
    std::string type = graphText(r, "type");
    const NodeType* t = NodeRegistry::instance().find(type);
    std::unique_ptr<Node> n;
    if (t && (action ? t->isAction : t->isCondition)) n = t->create();
    if (!n) {
        // Only a log warning: nothing is added to ctx.errors.
        ELOG_WARN("{}: {}: no {} type '{}'; the node is kept disabled", ctx.file, ctx.objectPath, what, type);
        auto u = makeNode<Unknown>();
        u->typeName = type;
        u->name = graphText(r, "name");
        // Set whatever the file says; its "enabled" key is accepted below but not read.
        u->enabled = false;
        r.known({"enabled", "fields"});  // kept as they are for a type that may come later
        r.finish();
        return u;
    }
    n->name = graphText(r, "name");
    n->enabled = graphFlag(r, "enabled", true);
    if (const Json* fields = r.raw("fields")) readFields(*n, *fields, ctx);
    r.finish();
    // The registry creates nodes as Node. The family test above is what makes this downcast valid.
    return std::unique_ptr<Base>(static_cast<Base*>(n.release()));
}

}  // namespace

// Null is tested first, so that the reader's typed get sees only values that are really given.
std::string graphText(engine::ContentReader& r, const char* key, const std::string& def) {
    const Json* v = r.raw(key);
    if (!v || v->is_null()) return def;
    return r.get<std::string>(key, def);
}

// Null for an absent key lets callers skip their loop with one test.
const Json* graphList(engine::ContentReader& r, const char* key) {
    const Json* v = r.raw(key);
    if (!v || v->is_null()) return nullptr;
    return r.list(key);
}

// Only a missing key gives the default silently. A null is an error here, unlike in graphText and
// graphList.
bool graphFlag(engine::ContentReader& r, const char* key, bool def) {
    const Json* v = r.raw(key);
    if (!v) return def;
    if (!v->is_boolean()) {
        r.error(key, "must be true or false");
        return def;
    }
    return v->get<bool>();
}

std::vector<std::unique_ptr<NamedParameter>> readParameters(const Json& list, LoadContext& ctx) {
    std::vector<std::unique_ptr<NamedParameter>> out;
    if (!list.is_array()) {
        ctx.error("'parameters' must be a list");
        return out;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // Messages count by position in the file, which can run ahead of the position in the
        // result once an entry has been skipped.
        ctx.objectPath = "parameter " + std::to_string(i);
        if (auto p = readParameter(list[i], ctx)) out.push_back(std::move(p));
    }
    return out;
}

// The flag and the two classes go together: true makes readNode demand an action type, which its
// cast to StateAction needs.
std::unique_ptr<StateAction> readAction(const Json& node, LoadContext& ctx) {
    return readNode<StateAction, UnknownAction>(node, ctx, true);
}

std::unique_ptr<StateCondition> readCondition(const Json& node, LoadContext& ctx) {
    return readNode<StateCondition, UnknownCondition>(node, ctx, false);
}

}  // namespace StateMachine
