#pragma once
// Value tweens: move, scale, rotate, fade, colour, shake, punch, look at and drive a value on an
// object over time. A tween waits `delay`, then takes its start values from the object, runs
// `time` seconds (or distance / `speed`), eased, once or looping, on scaled time unless
// `ignoreTimeScale`. It advances in the tween phase from the frame after it was started.
//
// Callbacks go by method name to `target` (the tweened object when none) with `param` as the
// argument: onStart when it starts (after the delay), onUpdate after every step (value tweens
// pass the current value instead), onComplete after the last value is applied (after every
// cycle of a loop). A tween whose object is destroyed ends silently; an inactive object's tweens
// wait. `stop` ends tweens without callbacks.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}

namespace engine::tween {

enum class LoopKind { None, Loop, PingPong };

enum class Kind {
    MoveTo, MoveBy, MoveFrom,
    ScaleTo, ScaleBy, ScaleFrom,
    RotateTo, RotateBy, RotateFrom,
    FadeTo, ColorTo,
    ShakePosition, ShakeScale, ShakeRotation,
    PunchPosition, PunchScale, PunchRotation,
    LookTo,
    ValueFloat, ValueVector, ValueColor,
};

struct Callback {
    std::string method;
    Ref<GameObject> target;  // none: the tweened object
    Value param;
};

struct Args {
    // MoveTo/ScaleTo/RotateTo (Euler degrees): the end; MoveBy/ScaleBy (factors)/RotateBy (degrees):
    // the change; MoveFrom/ScaleFrom/RotateFrom: the start; shakes and punches: the amount;
    // LookTo: the point to face.
    Vec3 amount{};
    // ...or to where this object is (its position, scale or rotation; LookTo faces it).
    Ref<GameObject> toObject;
    // MoveTo along these points (through a smooth curve); from the current position first when
    // `moveToPath`.
    std::vector<Vec3> path;
    bool moveToPath = true;

    float alpha = 0;         // FadeTo
    Color color;             // ColorTo
    bool includeChildren = true;
    float fromFloat = 0, toFloat = 0;
    Vec3 fromVector{}, toVector{};
    Color fromColor, toColor;

    double time = 1;
    double speed = 0;        // > 0: time = distance / speed
    double delay = 0;
    Ease ease = Ease::EaseOutExpo;
    LoopKind loop = LoopKind::None;
    bool isLocal = false;    // local position and rotation instead of world ones
    bool ignoreTimeScale = false;

    // While moving: face along the path, or face a point or an object.
    bool orientToPath = false;
    std::optional<Vec3> lookTarget;
    Ref<GameObject> lookObject;
    // > 0: a moving tween turns toward its look point or object over about this many seconds
    // (each step covers the step's share of it); 0 faces it at once.
    double lookTime = 0;

    std::string name;        // for stopByName
    Callback onStart, onUpdate, onComplete;
};

using TweenId = uint64_t;

// Starts a tween of a kind on an object; 0 when the object is none.
TweenId start(GameObject* g, Kind kind, Args args);

inline TweenId moveTo(GameObject* g, Args a) { return start(g, Kind::MoveTo, std::move(a)); }
inline TweenId moveBy(GameObject* g, Args a) { return start(g, Kind::MoveBy, std::move(a)); }
inline TweenId moveFrom(GameObject* g, Args a) { return start(g, Kind::MoveFrom, std::move(a)); }
inline TweenId scaleTo(GameObject* g, Args a) { return start(g, Kind::ScaleTo, std::move(a)); }
inline TweenId scaleBy(GameObject* g, Args a) { return start(g, Kind::ScaleBy, std::move(a)); }
inline TweenId rotateTo(GameObject* g, Args a) { return start(g, Kind::RotateTo, std::move(a)); }
inline TweenId rotateBy(GameObject* g, Args a) { return start(g, Kind::RotateBy, std::move(a)); }
inline TweenId fadeTo(GameObject* g, Args a) { return start(g, Kind::FadeTo, std::move(a)); }
inline TweenId colorTo(GameObject* g, Args a) { return start(g, Kind::ColorTo, std::move(a)); }
inline TweenId shakePosition(GameObject* g, Args a) { return start(g, Kind::ShakePosition, std::move(a)); }
inline TweenId punchScale(GameObject* g, Args a) { return start(g, Kind::PunchScale, std::move(a)); }
inline TweenId punchPosition(GameObject* g, Args a) { return start(g, Kind::PunchPosition, std::move(a)); }
inline TweenId lookTo(GameObject* g, Args a) { return start(g, Kind::LookTo, std::move(a)); }
// Drives a value; onUpdate receives it (float, Vec3 or Color by the kind).
inline TweenId valueTo(GameObject* g, Kind kind, Args a) { return start(g, kind, std::move(a)); }

// Ends every tween of an object (of one kind), without callbacks; the number ended.
int stop(GameObject* g);
int stop(GameObject* g, Kind kind);
int stopByName(World& w, const std::string& name);
// Running (or waiting) tweens of an object.
int count(const GameObject* g);
bool isRunning(World& w, TweenId id);

}  // namespace engine::tween
