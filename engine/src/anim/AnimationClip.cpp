#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::addEvent(AnimationEvent e) {
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

bool parseWrapMode(const std::string& text, WrapMode& out) {
    static const std::pair<const char*, WrapMode> names[] = {
        {"default", WrapMode::Default}, {"once", WrapMode::Once},          {"clamp", WrapMode::Once},
        {"loop", WrapMode::Loop},       {"pingpong", WrapMode::PingPong}, {"clampforever", WrapMode::ClampForever}};
    for (auto& [n, m] : names)
        if (text == n) {
            out = m;
            return true;
        }
    return false;
}

namespace {

bool readEvent(const Json& j, AnimationEvent& e, std::string& error) {
    if (!j.is_object() || !j.contains("function") || !j["function"].is_string()) {
        error = "an event needs a \"function\" name";
        return false;
    }
    e.function = j["function"].get<std::string>();
    if (!j.value("time", Json(0)).is_number()) {
        error = "event \"" + e.function + "\" has a time that is not a number";
        return false;
    }
    e.time = j.value("time", 0.0f);
    int args = 0;
    if (j.contains("string")) {
        if (!j["string"].is_string()) return error = "event \"" + e.function + "\": \"string\" is not a text", false;
        e.argument = Value(j["string"].get<std::string>());
        ++args;
    }
    if (j.contains("float")) {
        if (!j["float"].is_number()) return error = "event \"" + e.function + "\": \"float\" is not a number", false;
        e.argument = Value(j["float"].get<float>());
        ++args;
    }
    if (j.contains("int")) {
        if (!j["int"].is_number_integer())
            return error = "event \"" + e.function + "\": \"int\" is not an integer", false;
        e.argument = Value(j["int"].get<int>());
        ++args;
    }
    if (j.contains("object")) {
        if (!j["object"].is_string()) return error = "event \"" + e.function + "\": \"object\" is not a path", false;
        e.hasObject = true;
        e.objectPath = j["object"].get<std::string>();
        ++args;
    }
    if (args > 1) return error = "event \"" + e.function + "\" has more than one argument", false;
    return true;
}

bool readClip(const Json& j, AnimationClip& c, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "a clip needs a \"name\"";
        return false;
    }
    c.name = j["name"].get<std::string>();
    if (!j.value("length", Json(1)).is_number() || j.value("length", 1.0f) < 0)
        return error = "clip \"" + c.name + "\" has a bad length", false;
    c.length = j.value("length", 1.0f);
    if (j.contains("wrapMode") && (!j["wrapMode"].is_string() || !parseWrapMode(j["wrapMode"].get<std::string>(), c.wrapMode)))
        return error = "clip \"" + c.name + "\" has an unknown wrap mode", false;
    const Json events = j.value("events", Json::array());
    if (!events.is_array()) return error = "clip \"" + c.name + "\": \"events\" is not a list", false;
    for (auto& ej : events) {
        AnimationEvent e;
        if (!readEvent(ej, e, error)) {
            error = "clip \"" + c.name + "\": " + error;
            return false;
        }
        c.addEvent(std::move(e));
    }
    return true;
}

}  // namespace

std::vector<std::shared_ptr<const AnimationClip>> readClipList(const Json& doc, std::vector<std::string>& errors) {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    const Json clips = doc.is_object() ? doc.value("clips", Json()) : Json();
    if (!clips.is_array()) {
        errors.push_back("a clip list is {\"clips\": [...]}");
        return out;
    }
    for (auto& cj : clips) {
        auto c = std::make_shared<AnimationClip>();
        std::string error;
        if (readClip(cj, *c, error)) out.push_back(std::move(c));
        else errors.push_back(error);
    }
    return out;
}

}  // namespace engine
