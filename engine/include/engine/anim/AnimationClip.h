#pragma once
// A clip as the legacy animation plays it: a name, a length, a wrap mode and events. Clip lists
// are content (a JSON text asset, see engine/README.md).
#include "engine/JsonFwd.h"
#include "engine/TypeInfo.h"
#include "engine/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// At `time` (seconds into the clip) the clip calls `function` by message name on the components
// of the object that plays it, with `argument` (none, text, float, int) or, when `objectPath` is
// set, that object (a path below the playing object; "" is the object itself).
struct AnimationEvent {
    float time = 0;
    std::string function;
    Value argument;
    bool hasObject = false;
    std::string objectPath;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;  // sorted by time

    void addEvent(AnimationEvent e);
};

// Reads a clip list: {"clips": [clip, ...]}. Bad entries are content errors of `ctx` and skipped.
std::vector<std::shared_ptr<const AnimationClip>> readClipList(const Json& doc, LoadContext& ctx);
// "once", "clamp" (the same), "loop", "pingpong", "clampforever", "default".
bool parseWrapMode(const std::string& text, WrapMode& out);

// Wrap modes in content are names ("loop", ...).
template <>
struct FieldCodec<WrapMode> {
    static bool read(const Json& j, WrapMode& out, LoadContext&);
    static void copy(const WrapMode& src, WrapMode& dst, const CloneContext&) { dst = src; }
};

}  // namespace engine
