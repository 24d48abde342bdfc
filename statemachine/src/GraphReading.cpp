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
    std::string typeName;
};

class UnknownCondition : public StateCondition {
public:
    static void describe(NodeInfo<UnknownCondition>& t) {
        t.base<StateCondition>();
        t.field("typeName", &UnknownCondition::typeName);
    }
    std::string typeName;
};

std::string textAt(const Json& j, const char* key, const std::string& def, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (it->is_string()) return it->get<std::string>();
    ctx.error(ctx.objectPath + ": '" + key + "' must be a text");
    return def;
}

bool flagAt(const Json& j, const char* key, bool def, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_boolean()) return it->get<bool>();
    ctx.error(ctx.objectPath + ": '" + key + "' must be true or false");
    return def;
}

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

template <class T>
bool codec(const Json& j, T& out, LoadContext& ctx) {
    return engine::FieldCodec<T>::read(j, out, ctx);
}

// The stored value of a parameter, as written in a file. False on a value of the wrong kind.
bool readStored(NamedParameter& p, const Json& j, LoadContext& ctx) {
    switch (p.kind()) {
        case ParameterKind::Bool: return codec(j, static_cast<BoolParameter&>(p).Stored(), ctx);
        case ParameterKind::Color: return codec(j, static_cast<ColorParameter&>(p).Stored(), ctx);
        case ParameterKind::Int: {
            if (!j.is_number_integer()) return false;
            int64_t v = j.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
            static_cast<IntParameter&>(p).SetValue(static_cast<int32_t>(v));
            return true;
        }
        case ParameterKind::Float: {
            float f = 0;
            if (!codec(j, f, ctx)) return false;
            static_cast<FloatParameter&>(p).SetValue(f);
            return true;
        }
        case ParameterKind::String: {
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
            if (j.is_null()) return true;
            if (!j.is_array()) return false;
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
void readValueAndBinding(NamedParameter& p, const Json& j, LoadContext& ctx) {
    if (auto it = j.find("value"); it != j.end() && !readStored(p, *it, ctx))
        ctx.error(ctx.objectPath + ": the value does not suit a " + kindName(p.kind()) + " parameter");
    p.isConstant = flagAt(j, "constant", true, ctx);
    p.reference = textAt(j, "reference", "", ctx);
}

std::unique_ptr<NamedParameter> readParameter(const Json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error(ctx.objectPath + ": a parameter must be an object");
        return nullptr;
    }
    std::string kind = textAt(j, "kind", "", ctx);
    auto k = kindFromName(kind);
    if (!k) {
        ctx.error(ctx.objectPath + ": unknown parameter kind '" + kind + "'");
        return nullptr;
    }
    auto p = makeParameter(*k);
    p->parameterName = textAt(j, "name", "", ctx);
    readValueAndBinding(*p, j, ctx);
    return p;
}

// A node's parameter field: null (no parameter), {"value": ...} (a constant) or
// {"reference": "Name"} (bound by name; "Owner" and "Don't Use" included).
void readParameterField(Node& n, const NodeField& f, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        f.set(n, nullptr);
        return;
    }
    if (!j.is_object() || (!j.contains("value") && !j.contains("reference"))) {
        ctx.error(ctx.objectPath + " field '" + f.name + "': give {\"value\": ...} or {\"reference\": \"name\"}");
        return;
    }
    auto p = f.make();
    if (auto it = j.find("value"); it != j.end() && !readStored(*p, *it, ctx))
        ctx.error(ctx.objectPath + " field '" + f.name + "': the value does not suit a " + kindName(p->kind()) +
                  " parameter");
    if (j.contains("reference")) {
        p->isConstant = false;
        p->reference = textAt(j, "reference", "", ctx);
    }
    f.set(n, std::move(p));
}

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
        else if (!f->read(n, value, ctx))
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
    std::string type = textAt(j, "type", "", ctx);
    const NodeType* t = NodeRegistry::instance().find(type);
    std::unique_ptr<Node> n;
    if (t && (action ? t->isAction : t->isCondition)) n = t->create();
    if (!n) {
        ELOG_WARN("{}: {}: no {} type '{}'; the node is kept disabled", ctx.file, ctx.objectPath, what, type);
        auto u = makeNode<Unknown>();
        u->typeName = type;
        u->name = textAt(j, "name", "", ctx);
        u->enabled = false;
        return u;
    }
    n->name = textAt(j, "name", "", ctx);
    n->enabled = flagAt(j, "enabled", true, ctx);
    if (auto it = j.find("fields"); it != j.end()) readFields(*n, *it, ctx);
    return std::unique_ptr<Base>(static_cast<Base*>(n.release()));
}

}  // namespace

std::vector<std::unique_ptr<NamedParameter>> readParameters(const Json& list, LoadContext& ctx) {
    std::vector<std::unique_ptr<NamedParameter>> out;
    if (!list.is_array()) {
        ctx.error("'parameters' must be a list");
        return out;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        ctx.objectPath = "parameter " + std::to_string(i);
        if (auto p = readParameter(list[i], ctx)) out.push_back(std::move(p));
    }
    return out;
}

std::unique_ptr<StateAction> readAction(const Json& node, LoadContext& ctx) {
    return readNode<StateAction, UnknownAction>(node, ctx, true);
}

std::unique_ptr<StateCondition> readCondition(const Json& node, LoadContext& ctx) {
    return readNode<StateCondition, UnknownCondition>(node, ctx, false);
}

}  // namespace StateMachine
