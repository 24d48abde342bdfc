/*
 * Turns clip list JSON into AnimationClip objects. readClipList hands each entry to readClip,
 * which hands its events to readEvent; a failure travels back up as false, so one bad event leaves
 * out its whole clip while the other clips still load. Reading goes on after most errors, which
 * lets one pass report several of them.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine {

// Keeps the events sorted by time. upper_bound puts a new event behind those of equal time, so
// events at the same moment keep the order in which they were added.
void AnimationClip::addEvent(AnimationEvent e) {
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

// Matches lower-case names exactly; "clamp" is a second name for Once. On failure out keeps its
// old value.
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

bool FieldCodec<WrapMode>::read(const Json& j, WrapMode& out, LoadContext&) {
    return j.is_string() && parseWrapMode(j.get<std::string>(), out);
}

namespace {

bool readEvent(ContentReader r, AnimationEvent& e) {
    if (!r.valid()) return false;
    auto function = r.get<std::string>("function");
    if (!function) {
        // Only an absent key gets this message; a key that is there but unreadable just fails the
        // event.
        if (!r.has("function")) r.error("function", "an event needs a function name");
        return false;
    }
    e.function = *function;
    bool ok = true;
    int args = 0;
    // The second parameter serves only for its type. A key counts as an argument even if its value
    // cannot be read.
    auto take = [&](const char* key, auto kind) {
        if (!r.has(key)) return;
        ++args;
        if (auto v = r.get<decltype(kind)>(key)) e.argument = Value(*v);
        else ok = false;
    };
    // Without a time the event keeps the default that AnimationEvent gives it.
    if (r.has("time")) {
        auto t = r.get<float>("time");
        if (!t) ok = false;
        else e.time = *t;
    }
    take("string", std::string());
    take("float", 0.0f);
    take("int", 0);
    // Only the path is stored; Animation::fire looks the object up each time the event fires.
    if (r.has("object")) {
        ++args;
        e.hasObject = true;
        if (auto path = r.get<std::string>("object")) e.objectPath = *path;
        else ok = false;
    }
    // An event carries at most one argument: "string" together with "object" counts 2 and is
    // refused.
    if (args > 1) {
        r.error({}, "event \"" + e.function + "\" has more than one argument");
        ok = false;
    }
    r.finish();
    return ok;
}

bool readClip(ContentReader r, AnimationClip& c) {
    if (!r.valid()) return false;
    auto name = r.get<std::string>("name");
    if (!name) {
        if (!r.has("name")) r.error("name", "a clip needs a name");
        return false;
    }
    c.name = *name;
    bool ok = true;
    // The length is optional and 0 is accepted; a negative or unreadable one fails the clip.
    if (r.has("length")) {
        auto len = r.get<float>("length");
        if (len && *len >= 0) c.length = *len;
        else if (len) r.error("length", "a length is not negative"), ok = false;
        else ok = false;
    }
    if (auto mode = r.get<std::string>("wrapMode")) {
        // An unknown mode fails the clip rather than falling back to the default.
        if (!parseWrapMode(*mode, c.wrapMode)) r.error("wrapMode", "unknown wrap mode '" + *mode + "'"), ok = false;
    } else if (r.has("wrapMode")) {
        ok = false;
    }
    if (const Json* events = r.list("events")) {
        for (size_t i = 0; i < events->size(); ++i) {
            AnimationEvent e;
            // The loop goes on after a bad event so that the later ones are checked too. Events
            // may be listed in any order, since addEvent sorts them.
            if (readEvent(r.element((*events)[i], r.where() + " event " + std::to_string(i)), e)) c.addEvent(std::move(e));
            else ok = false;
        }
    } else if (r.has("events")) {
        ok = false;
    }
    r.finish();
    return ok;
}

}  // namespace

// Clips that fail are left out, so positions in the result can differ from those in the file.
// Repeated names are kept here; AnimationSystem filters them.
std::vector<std::shared_ptr<const AnimationClip>> readClipList(const Json& doc, LoadContext& ctx) {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    ContentReader r(doc, ctx);
    const Json* clips = r.list("clips");
    if (!clips) {
        if (!r.has("clips")) ctx.error("a clip list is {\"clips\": [...]}");
        return out;
    }
    r.finish();
    for (size_t i = 0; i < clips->size(); ++i) {
        auto c = std::make_shared<AnimationClip>();
        if (readClip(r.element((*clips)[i], "clip " + std::to_string(i)), *c)) out.push_back(std::move(c));
    }
    return out;
}

}  // namespace engine
