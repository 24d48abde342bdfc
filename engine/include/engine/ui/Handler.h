#pragma once
// A handler by method name on a target object, called through the engine's message table.
// Buttons, toggles, sliders, input fields and tweens keep lists of them. In files:
//   {"target": "/UI Root/Panel", "method": "OnStart", "component": "Optional type name"}
// With a component type the call goes to that component only; without, to every component of
// the target that declares the method. The argument (the touched object, a value) reaches
// handlers with a parameter; handlers without one ignore it.
#include "engine/JsonFwd.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/Value.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct Handler {
    Ref<GameObject> target;
    std::string method;
    std::string component;

    bool valid() const { return target && !method.empty(); }
    // False when the target is gone or nothing handled the call (a logged error then).
    bool call(const Value& arg = {}) const;
    bool operator==(const Handler& o) const { return target == o.target && method == o.method && component == o.component; }
};

// Calls each valid handler of the list in order (the list may change during the calls).
void callAll(const std::vector<Handler>& list, const Value& arg = {});
// Run-time edits of a handler list.
void setHandler(std::vector<Handler>& list, GameObject* target, const std::string& method);
void addHandler(std::vector<Handler>& list, GameObject* target, const std::string& method);
bool removeHandler(std::vector<Handler>& list, GameObject* target, const std::string& method);

}  // namespace engine::ui

namespace engine {
template <>
struct FieldCodec<ui::Handler> {
    static bool read(const Json& j, ui::Handler& out, LoadContext& ctx);
    static void copy(const ui::Handler& src, ui::Handler& dst, const CloneContext& ctx);
};
}  // namespace engine
