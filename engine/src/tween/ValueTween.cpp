/*
 * Runs one tween on a game object: movement, scale, rotation, shake, punch, look, fade, colour or
 * a plain value passed to a callback. The runner calls tick(), which waits out the delay, calls
 * begin() once to capture the start state, then turns elapsed time into an eased position and
 * hands it to apply(). Callbacks go out as messages and may destroy the object, so object_ is
 * checked again after those that are followed by more work on it. Without looping, the tween
 * removes itself from the runner when its time is up.
 */
#include "engine/tween/ValueTween.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <cmath>

namespace engine::tween {

namespace {

bool isMove(Kind k) { return k == Kind::MoveTo || k == Kind::MoveBy || k == Kind::MoveFrom; }
bool isScale(Kind k) { return k == Kind::ScaleTo || k == Kind::ScaleBy || k == Kind::ScaleFrom; }
bool isRotate(Kind k) { return k == Kind::RotateTo || k == Kind::RotateBy || k == Kind::RotateFrom; }
bool isShake(Kind k) { return k == Kind::ShakePosition || k == Kind::ShakeScale || k == Kind::ShakeRotation; }
bool isPunch(Kind k) { return k == Kind::PunchPosition || k == Kind::PunchScale || k == Kind::PunchRotation; }

// The shortest way from one angle to another, in degrees.
float shortest(float from, float to) {
    // The result may lie outside 0 to 360 so that a plain lerp takes the short way: from 350 to 10
    // the difference -340 becomes 20, giving 370.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

// Catmull-Rom curve between b and c, where u = 0 gives b and u = 1 gives c. The outer points a and
// d only shape the tangents.
Vec3 catmull(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    return (a * -1 + b * 3 - c * 3 + d) * (u * u * u) * 0.5f + (a * 2 - b * 5 + c * 4 - d) * (u * u) * 0.5f +
           (a * -1 + c) * u * 0.5f + b;
}

}  // namespace

// The creation frame is stored so that tick() can skip it; the tween first advances in a later
// frame.
ValueTween::ValueTween(GameObject* g, Kind kind, Args args, TweenId id)
    : world_(&g->world()), object_(g), kind_(kind), args_(std::move(args)), id_(id), startFrame_(g->world().clock().frameCount()),
      delayLeft_(args_.delay) {}

Vec3 ValueTween::position() const {
    Transform* t = object_->transform();
    return args_.isLocal ? t->localPosition() : t->position();
}

void ValueTween::setPosition(Vec3 p) {
    Transform* t = object_->transform();
    if (args_.isLocal) t->setLocalPosition(p);
    else t->setPosition(p);
}

Vec3 ValueTween::rotation() const {
    Transform* t = object_->transform();
    return args_.isLocal ? t->localEulerAngles() : t->eulerAngles();
}

void ValueTween::setRotation(Vec3 e) {
    Transform* t = object_->transform();
    if (args_.isLocal) t->setLocalEulerAngles(e);
    else t->setEulerAngles(e);
}

Vec3 ValueTween::pathPoint(float t) const {
    // begin() adds one extra control at both ends, so n path points give n + 2 controls and n - 1
    // sections. With three points and t = 0.75, scaled is 1.5, which is section 1 at u = 0.5.
    size_t sections = controls_.size() - 3;
    float scaled = t * static_cast<float>(sections);
    // The clamp keeps t = 1 in the last section, with u = 1. An overshooting ease extends the
    // first or last section instead of reading past the controls.
    size_t i = std::min(static_cast<size_t>(std::max(0.0f, std::floor(scaled))), sections - 1);
    float u = scaled - static_cast<float>(i);
    return catmull(controls_[i], controls_[i + 1], controls_[i + 2], controls_[i + 3], u);
}

// Runs on the first tick after the delay, so start values are those of that moment, not of the
// tween's creation.
void ValueTween::begin() {
    Transform* t = object_->transform();
    GameObject* other = args_.toObject.get();
    Vec3 a = args_.amount;
    float distance = 0;
    if (isMove(kind_)) {
        Vec3 now = position();
        if (other) a = args_.isLocal ? other->transform()->localPosition() : other->transform()->position();
        start_ = now;
        end_ = kind_ == Kind::MoveTo ? a : kind_ == Kind::MoveBy ? now + a : now;
        if (kind_ == Kind::MoveFrom) start_ = a;
        if (kind_ == Kind::MoveTo && !args_.path.empty()) {
            std::vector<Vec3> pts;
            if (args_.moveToPath) pts.push_back(now);
            pts.insert(pts.end(), args_.path.begin(), args_.path.end());
            // A lone point needs a partner, since the lines below read pts[1] and the one before
            // the last.
            if (pts.size() == 1) pts.insert(pts.begin(), now);
            controls_.clear();
            // The ends are extended by mirroring the neighbouring point: 0 and 10 on an axis
            // become -10, 0, 10, 20.
            controls_.push_back(pts[0] - (pts[1] - pts[0]));
            controls_.insert(controls_.end(), pts.begin(), pts.end());
            controls_.push_back(pts.back() + (pts.back() - pts[pts.size() - 2]));
            start_ = pts.front();
            end_ = pts.back();
            // Sums the straight lines between the points, so a speed on a curved path is
            // approximate.
            for (size_t i = 1; i < pts.size(); ++i) distance += Vec3::distance(pts[i - 1], pts[i]);
        } else {
            distance = Vec3::distance(start_, end_);
        }
        // Jumps to the start at once, so onStart already sees the object there.
        if (kind_ == Kind::MoveFrom) setPosition(start_);
    } else if (isScale(kind_)) {
        Vec3 now = t->localScale();
        if (other) a = other->transform()->localScale();
        start_ = kind_ == Kind::ScaleFrom ? a : now;
        end_ = kind_ == Kind::ScaleTo ? a : kind_ == Kind::ScaleBy ? Vec3::scale(now, a) : now;
        distance = Vec3::distance(start_, end_);
    } else if (isRotate(kind_)) {
        Vec3 now = rotation();
        if (other) a = args_.isLocal ? other->transform()->localEulerAngles() : other->transform()->eulerAngles();
        if (kind_ == Kind::RotateTo) {
            start_ = now;
            // End angles are chosen per axis to be at most half a turn away. RotateBy adds the
            // amount unchanged, so 720 makes two full turns.
            end_ = {shortest(now.x, a.x), shortest(now.y, a.y), shortest(now.z, a.z)};
        } else if (kind_ == Kind::RotateBy) {
            start_ = now;
            end_ = now + a;
        } else {
            start_ = a;
            end_ = now;
        }
        distance = Vec3::distance(start_, end_);
    } else if (isShake(kind_) || isPunch(kind_)) {
        start_ = kind_ == Kind::ShakePosition || kind_ == Kind::PunchPosition ? position()
                 : kind_ == Kind::ShakeScale || kind_ == Kind::PunchScale  ? t->localScale()
                                                                          : rotation();
    } else if (kind_ == Kind::LookTo) {
        startRot_ = t->rotation();
    } else if (kind_ == Kind::FadeTo || kind_ == Kind::ColorTo) {
        auto collect = [&](GameObject* g) {
            // A widget takes precedence over a renderer on the same object; the branch for
            // children below keeps the same rule.
            if (auto* w = g->getComponent<ui::Widget>()) widgets_.emplace_back(w);
            else if (auto* r = g->getComponent<Renderer>()) renderers_.emplace_back(r);
        };
        if (args_.includeChildren) {
            for (auto* w : object_->getComponentsInChildren<ui::Widget>(true)) widgets_.emplace_back(w);
            for (auto* r : object_->getComponentsInChildren<Renderer>(true))
                if (!r->gameObject()->getComponent<ui::Widget>()) renderers_.emplace_back(r);
        } else {
            collect(object_.get());
        }
        // One start colour, taken from the first target found, serves them all, so targets that
        // began with other colours jump to it. Asking a renderer for material() gives it private
        // copies, so the shared material keeps its colour.
        if (!widgets_.empty()) startColor_ = widgets_.front()->color();
        else if (!renderers_.empty() && renderers_.front()->material()) startColor_ = renderers_.front()->material()->color();
        startAlpha_ = startColor_.a;
    }
    time_ = args_.time;
    // A speed replaces the time: a distance of 10 at speed 5 takes 2 seconds. Kinds that leave
    // distance at 0, such as shakes and fades, keep the given time.
    if (args_.speed > 0 && distance > 0) time_ = distance / args_.speed;
}

void ValueTween::applyLook(Vec3 from, Vec3 to) {
    Vec3 d = to - from;
    // Too short a step has no usable direction, so the rotation is left as it was.
    if (d.sqrMagnitude() > 1e-8f) object_->transform()->setRotation(Quat::lookRotation(d));
}

void ValueTween::applyMove(float e) {
    Vec3 p = controls_.empty() ? Vec3::lerp(start_, end_, e) : pathPoint(e);
    Vec3 before = position();
    setPosition(p);
    if (args_.orientToPath) {
        // On a path, looks at a point slightly further along. At the end nothing lies ahead, so
        // the direction of the last step is carried on instead.
        Vec3 ahead = controls_.empty() ? end_ : pathPoint(std::min(1.0f, e + 0.05f));
        applyLook(before, e >= 1 ? p + (p - before) : ahead);
    } else if (args_.lookObject) {
        faceMoving(args_.lookObject->transform()->position());
    } else if (args_.lookTarget) {
        faceMoving(*args_.lookTarget);
    }
}

void ValueTween::faceMoving(Vec3 point) {
    Transform* t = object_->transform();
    if (args_.lookTime <= 0) {
        t->lookAt(point);
        return;
    }
    Vec3 d = point - t->position();
    if (d.sqrMagnitude() <= 1e-8f) return;
    // Turns by a share of the remaining angle: a step of 0.02 with a lookTime of 0.1 covers a
    // fifth of it. The cap prevents turning past the target on long steps.
    float share = static_cast<float>(std::min(1.0, stepDelta_ / args_.lookTime));
    t->setRotation(Quat::slerp(t->rotation(), Quat::lookRotation(d), share));
}

// Either sets the whole colour or just the alpha, keeping the other channels. Targets that have
// gone since begin() are skipped.
void ValueTween::setFade(float alpha, Color color, bool colour) {
    for (auto& w : widgets_)
        if (w) {
            if (colour) w->setColor(color);
            else w->setAlpha(alpha);
        }
    for (auto& r : renderers_)
        if (r)
            if (auto m = r->material()) {
                Color c = colour ? color : m->color();
                if (!colour) c.a = alpha;
                m->setColor(c);
            }
}

// e is the eased position, and raw is the plain progress used by shakes and punches. done is true
// just for the final tick of a tween that does not loop.
void ValueTween::apply(float e, float raw, bool done) {
    Transform* t = object_->transform();
    if (isMove(kind_)) {
        applyMove(e);
    } else if (isScale(kind_)) {
        t->setLocalScale(Vec3::lerp(start_, end_, e));
    } else if (isRotate(kind_)) {
        setRotation(Vec3::lerp(start_, end_, e));
    } else if (isShake(kind_)) {
        // The strength fades in a straight line: an amount of 2 is down to 1.5 when raw is 0.25.
        Vec3 a = args_.amount * (1 - raw);
        // Shakes are cosmetic: their own stream keeps them from shifting any other draws.
        RandomStream& r = Random::stream("tween");
        // Offsets are added to start_, not to the current value, so they do not pile up, and the
        // last tick puts the object back exactly.
        Vec3 off = done ? Vec3{} : Vec3{a.x * r.range(-1.0f, 1.0f), a.y * r.range(-1.0f, 1.0f), a.z * r.range(-1.0f, 1.0f)};
        if (kind_ == Kind::ShakePosition) setPosition(start_ + off);
        else if (kind_ == Kind::ShakeScale) t->setLocalScale(start_ + off);
        else setRotation(start_ + off);
    } else if (isPunch(kind_)) {
        Vec3 off = done ? Vec3{} : args_.amount * punch(raw);
        if (kind_ == Kind::PunchPosition) setPosition(start_ + off);
        else if (kind_ == Kind::PunchScale) t->setLocalScale(start_ + off);
        else setRotation(start_ + off);
    } else if (kind_ == Kind::LookTo) {
        // Read again on every tick, so a moving target object is followed.
        Vec3 target = args_.toObject ? args_.toObject->transform()->position() : args_.amount;
        Vec3 d = target - t->position();
        if (d.sqrMagnitude() > 1e-8f) t->setRotation(Quat::slerp(startRot_, Quat::lookRotation(d), e));
    } else if (kind_ == Kind::FadeTo) {
        setFade(startAlpha_ + (args_.alpha - startAlpha_) * e, {}, false);
    } else if (kind_ == Kind::ColorTo) {
        setFade(0, Color::lerp(startColor_, args_.color, e), true);
    }
}

Value ValueTween::currentValue(float e) const {
    switch (kind_) {
    case Kind::ValueFloat: return Value(args_.fromFloat + (args_.toFloat - args_.fromFloat) * e);
    case Kind::ValueVector: return Value(Vec3::lerp(args_.fromVector, args_.toVector, e));
    case Kind::ValueColor: return Value(Color::lerp(args_.fromColor, args_.toColor, e));
    // Kinds that do not produce a value send the callback's own parameter.
    default: return args_.onUpdate.param;
    }
}

void ValueTween::call(const Callback& c, const Value& arg) {
    if (c.method.empty()) return;
    // Without a target, the message goes to the tween's own object.
    GameObject* g = c.target ? c.target.get() : object_.get();
    if (g) g->sendMessage(c.method, arg, true);
}

void ValueTween::end() { TweenRunner::of(*world_).remove(this); }

void ValueTween::tick(double dt, double unscaledDt) {
    GameObject* g = object_.get();
    if (!g) {
        end();  // its object is gone: no callbacks
        return;
    }
    // An inactive object pauses its tween, delay included.
    if (!g->activeInHierarchy() || g->world().clock().frameCount() == startFrame_) return;
    double delta = args_.ignoreTimeScale ? unscaledDt : dt;
    if (delayLeft_ > 0) {
        delayLeft_ -= delta;
        if (delayLeft_ > 1e-9) return;
        // Time left over from the delay counts towards the tween: 0.01 of delay and a step of
        // 0.016 leave 0.006.
        delta = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        started_ = true;
        begin();
        call(args_.onStart, args_.onStart.param);
        // The onStart callback may have destroyed the object.
        if (!object_) return;
    }
    stepDelta_ = delta;
    // A time of zero finishes in a single tick.
    percentage_ += time_ > 0 ? static_cast<float>(delta / time_) : 1.0f;
    // The small margin stops float rounding from costing an extra tick at the end.
    bool cycleDone = percentage_ >= 1.0f - 1e-6f;
    float raw = cycleDone ? 1.0f : percentage_;
    float shaped = reverse_ ? 1 - raw : raw;
    // The ends bypass the curve so that the object lands exactly on its start or end value.
    float e = (shaped >= 1 && !isShake(kind_) && !isPunch(kind_)) ? 1.0f : shaped <= 0 ? 0.0f : ease(args_.ease, shaped);
    apply(e, raw, cycleDone && args_.loop == LoopKind::None);
    if (!object_) return;
    call(args_.onUpdate, currentValue(e));
    if (!cycleDone || !object_) return;
    if (args_.loop == LoopKind::None) {
        // Removed first, so the callback sees the tween gone (and may start a new one).
        end();
        call(args_.onComplete, args_.onComplete.param);
        return;
    }
    // Time beyond the end of a cycle is dropped, not carried into the next. The state is reset
    // before onComplete, which a looping tween sends after every cycle.
    percentage_ = 0;
    if (args_.loop == LoopKind::PingPong) reverse_ = !reverse_;
    call(args_.onComplete, args_.onComplete.param);
}

}  // namespace engine::tween
