/*
 * Helpers for looking up described types and fields, messaging active objects and sampling smooth
 * curves through points. SendMonoMessage() gets its objects from FindAll(), and CatmullRom()
 * builds its output from PointOnCurve(). No state is kept here between calls.
 */
#include "statemachine/PlexaTools.h"

#include "engine/Describe.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>

namespace StateMachine {

const engine::TypeDesc* PlexaTools::GetType(const std::string& name) {
    if (name.empty()) return nullptr;
    const auto& registry = engine::TypeRegistry::instance();
    if (const engine::TypeDesc* t = registry.find(name)) return t;
    // The name as given wins; only when it is unknown does "Foo" fall back to "engine.Foo".
    return registry.find("engine." + name);
}

std::vector<engine::GameObject*> PlexaTools::FindAll(bool includeInactive) {
    std::vector<engine::GameObject*> out;
    engine::World::current().forEachObject(
        [&](engine::GameObject* g) {
            if (includeInactive || g->activeInHierarchy()) out.push_back(g);
        },
        includeInactive);
    return out;
}

int PlexaTools::SendMonoMessage(const std::string& method, const std::vector<engine::Value>& arguments) {
    // One argument travels bare, while none or several are wrapped in a list, so a call without
    // arguments sends an empty list.
    const engine::Value argument =
        arguments.size() == 1 ? arguments.front() : engine::Value::ofStruct(engine::ValueList(arguments));
    // Gathered before the first send, because a handler may add or destroy objects; each reference
    // is tested again before use.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (engine::GameObject* g : FindAll(false))
        for (auto& c : g->components())
            if (!c->isDestroyed()) receivers.emplace_back(c.get());
    int sent = 0;
    for (auto& c : receivers)
        if (engine::GameObject* g = c ? c->gameObject() : nullptr) {
            g->sendMessage(method, argument, false);
            ++sent;
        }
    return sent;
}

std::vector<const engine::FieldDesc*> PlexaTools::GetFields(const engine::TypeDesc& type) {
    std::vector<const engine::FieldDesc*> out;
    for (const auto& f : type.fields()) out.push_back(&f);
    return out;
}

const engine::FieldDesc* PlexaTools::GetField(const engine::TypeDesc& type, const std::string& name) {
    return type.findField(name);
}

bool PlexaTools::IsSubclassOf(const engine::TypeDesc& type, const engine::TypeDesc& other) {
    return &type != &other && type.isA(&other);
}

// p0 and p3 only bend the curve: t = 0 gives p1 and t = 1 gives p2.
engine::Vec3 PlexaTools::PointOnCurve(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

bool PlexaTools::CatmullRom(std::vector<engine::Vec3>& points, std::vector<engine::Vec3>& out, int samples,
                            bool includeEndPoints) {
    out.clear();
    if (points.size() < (includeEndPoints ? 2u : 4u)) return false;
    if (includeEndPoints) {
        // Each segment needs a neighbour on both sides, so the end points are doubled. The
        // caller's vector keeps these two extra entries.
        points.insert(points.begin(), points.front());
        points.insert(points.end() - 1, points.back());
    }
    const float step = samples > 0 ? 1.0f / static_cast<float>(samples) : 0.0f;
    for (size_t i = 1; i + 2 < points.size(); ++i)
        for (int s = 0; s < samples; ++s)
            out.push_back(PointOnCurve(points[i - 1], points[i], points[i + 1], points[i + 2], step * float(s)));
    // The loop stops short of t = 1, so the final point is added here. Two points with
    // includeEndPoints and samples = 4 give 4 + 1 = 5 outputs.
    out.push_back(points[points.size() - 2]);
    return true;
}

void PlexaTools::InvertList(std::vector<engine::Vec3>& points) {
    points = std::vector<engine::Vec3>(points.rbegin(), points.rend());
}

std::string PlexaTools::UppercaseFirst(const std::string& text) {
    if (text.empty()) return {};
    std::string out = text;
    // toupper() is undefined for most negative values, which a plain char may hold.
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace StateMachine
