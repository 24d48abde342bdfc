/*
 * Calls a method by name on a target object, either through one named component or as a message to
 * the whole object. Lists of handlers are edited by setHandler(), addHandler() and removeHandler()
 * and run by callAll(). On load, the codec reads the fields and puts off the check of target and
 * method to a fixup; on clone, it hands the target to the reference codec.
 */
#include "engine/ui/Handler.h"

#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"

namespace engine::ui {

bool Handler::call(const Value& arg) const {
    GameObject* g = target.get();
    if (!g || method.empty()) return false;
    if (component.empty()) return g->sendMessage(method, arg, true) > 0;
    Component* c = g->getComponent(component);
    if (!c) {
        ELOG_ERROR("handler {}: object '{}' has no component {}", method, g->name(), component);
        return false;
    }
    // Tested after the lookup, so a wrong component name is logged even while the object is
    // inactive. The inactive object itself just gets no call.
    if (!g->activeInHierarchy()) return false;
    if (!c->callMethod(method, arg)) {
        ELOG_ERROR("handler {}: component {} on '{}' cannot take the call", method, component, g->name());
        return false;
    }
    return true;
}

void callAll(const std::vector<Handler>& list, const Value& arg) {
    // A copy, so handlers may edit the list they were called from.
    std::vector<Handler> now = list;
    for (auto& h : now)
        if (h.valid()) h.call(arg);
}

void setHandler(std::vector<Handler>& list, GameObject* target, const std::string& method) {
    list.clear();
    addHandler(list, target, method);
}

// An equal handler already in the list leaves it unchanged, so adding twice does not call twice.
void addHandler(std::vector<Handler>& list, GameObject* target, const std::string& method) {
    Handler h{Ref<GameObject>(target), method, {}};
    for (auto& e : list)
        if (e == h) return;
    list.push_back(std::move(h));
}

// The component is not compared, so handlers that name one are removed too, along with duplicates.
// Returns false if nothing matched.
bool removeHandler(std::vector<Handler>& list, GameObject* target, const std::string& method) {
    return std::erase_if(list, [&](const Handler& h) { return h.target.get() == target && h.method == method; }) > 0;
}

}  // namespace engine::ui

namespace engine {

namespace {

bool declares(const Component& c, const std::string& method) {
    MethodId id = findMethodId(method);
    return id >= 0 && c.type().findMethod(id);
}

// Once the tree exists: the target must declare the method (on the named component, when one
// is given), so a misspelt handler is reported at load and not missed at the tap.
void checkHandler(const ui::Handler& h, LoadContext& ctx, const std::string& where) {
    GameObject* g = h.target.get();
    if (!g) return;  // the unresolved reference is reported already
    if (!h.component.empty()) {
        Component* c = g->getComponent(h.component);
        if (!c) ctx.error(where + ": handler target '" + g->name() + "' has no component " + h.component);
        else if (!declares(*c, h.method))
            ctx.error(where + ": component " + h.component + " on '" + g->name() + "' declares no method '" + h.method + "'");
        return;
    }
    // With no component named, it is enough that one component on the object declares the method.
    for (auto& c : g->components())
        if (declares(*c, h.method)) return;
    ctx.error(where + ": handler target '" + g->name() + "' declares no method '" + h.method + "'");
}

}  // namespace

bool FieldCodec<ui::Handler>::read(const Json& j, ui::Handler& out, LoadContext& ctx) {
    if (!j.is_object()) return false;
    std::string where = ctx.objectPath + " field " + ctx.field;
    ContentReader r(j, ctx, where);
    r.read("method", out.method);
    r.read("component", out.component);
    bool targeted = r.read("target", out.target);
    r.finish();
    // Without a target or a method there is nothing to look up, so no check is queued.
    if (targeted && !out.method.empty()) {
        const ui::Handler* slot = &out;
        LoadContext* c = &ctx;
        // The fixup holds plain pointers to the handler and the context, so both must stay at
        // their addresses until it has run. The text in where is a local and is therefore copied.
        ctx.addFixup([slot, c, where] { checkHandler(*slot, *c, where); });
    }
    return true;
}

void FieldCodec<ui::Handler>::copy(const ui::Handler& src, ui::Handler& dst, const CloneContext& ctx) {
    dst.method = src.method;
    dst.component = src.component;
    FieldCodec<Ref<GameObject>>::copy(src.target, dst.target, ctx);
}

}  // namespace engine
