/*
 * Turns queued pointer, key, scroll and text events into input state that stays constant for a
 * frame. The press, move, release and type calls only append to a queue; beginFrame() clears last
 * frame's one-frame state, applies the queue in order, and then advances the smoothed axes from
 * the keys now held. Queries therefore reflect the latest beginFrame(), not events queued since.
 * Buttons and axes are named sets of keys, in which "mouse 0" can stand beside keyboard keys.
 */
#include "engine/Input.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Button 0 is the only one tracked, driven by pointer id 0; other numbers answer false.
bool Input::mouseButton(int b) const { return b == 0 && button0_; }
bool Input::mouseButtonDown(int b) const { return b == 0 && button0Down_; }
bool Input::mouseButtonUp(int b) const { return b == 0 && button0Up_; }

float Input::axis(const std::string& name) const {
    // After a reset every axis reads 0, mouse axes included, until the next beginFrame() clears
    // the flag.
    if (axesReset_) return 0;
    if (name == "Mouse X") return mouseDelta_.x * mouseAxisScale_;
    if (name == "Mouse Y") return mouseDelta_.y * mouseAxisScale_;
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        warnUnknown("axis", name);
        return 0;
    }
    return it->second.value;
}

float Input::axisRaw(const std::string& name) const {
    // Mouse axes have no key state behind them, so their raw value is the same scaled movement
    // that axis() returns.
    if (axesReset_ || isMouseAxis(name)) return axis(name);
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        warnUnknown("axis", name);
        return 0;
    }
    // Computed from the keys held now, without smoothing, so the result is -1, 0 or 1.
    return rawOf(it->second.keys);
}

void Input::resetInputAxes() {
    axesReset_ = true;
    // Zeroing the stored values as well makes smoothing start again from 0 instead of resuming
    // where it was.
    for (auto& [name, a] : axes_) a.value = 0;
}

// Replacing an existing axis also drops its smoothed value back to 0.
void Input::setAxis(const std::string& name, InputAxis axis) { axes_[name] = AxisState{std::move(axis), 0}; }

float Input::rawOf(const InputAxis& a) const {
    auto any = [&](const std::vector<std::string>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return keyOrMouse(k, 0); });
    };
    // Opposite keys held together cancel out: 1 - 1 = 0. Several keys on the same side still count
    // as 1.
    return (any(a.positive) ? 1.0f : 0.0f) - (any(a.negative) ? 1.0f : 0.0f);
}

// which selects the question: 0 for held, 1 for went down this frame, anything else for released
// this frame.
bool Input::keyOrMouse(const std::string& k, int which) const {
    if (k == "mouse 0") return which == 0 ? mouseButton(0) : which == 1 ? mouseButtonDown(0) : mouseButtonUp(0);
    return which == 0 ? key(k) : which == 1 ? keyDown(k) : keyUp(k);
}

void Input::warnUnknown(const char* what, const std::string& name) const {
    // insert() reports true only for a new entry, so a query repeated every frame warns once. The
    // prefix keeps a button and an axis of the same name apart.
    if (warned_.insert(std::string(what) + ":" + name).second)
        ELOG_WARN("input: no {} named '{}' in the input table", what, name);
}

const std::vector<std::string>* Input::buttonKeys(const std::string& name) const {
    auto it = buttons_.find(name);
    if (it != buttons_.end()) return &it->second;
    warnUnknown("button", name);
    return nullptr;
}

bool Input::button(const std::string& name) const {
    const auto* keys = buttonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(), [&](const std::string& k) { return keyOrMouse(k, 0); });
}

// Pressed: one of its keys went down this frame while none of the others was held before.
bool Input::buttonDown(const std::string& name) const {
    const auto* keys = buttonKeys(name);
    if (!keys) return false;
    bool down = false;
    for (auto& k : *keys) {
        // Down is tested first because a key that just went down is normally held as well. With A
        // held from before and B pressed now, A reaches the second test and the button does not
        // count as pressed again.
        if (keyOrMouse(k, 1)) down = true;
        else if (keyOrMouse(k, 0)) return false;
    }
    return down;
}

// Released: one of its keys was released this frame and none is held any more.
bool Input::buttonUp(const std::string& name) const {
    const auto* keys = buttonKeys(name);
    if (!keys) return false;
    bool up = false;
    for (auto& k : *keys) {
        // Any key still held rules out a release, even if another key of the button went up in
        // this frame.
        if (keyOrMouse(k, 0)) return false;
        if (keyOrMouse(k, 2)) up = true;
    }
    return up;
}

void Input::pressPointer(int id, Vec2 pos) { queue_.push_back({Event::Kind::Press, id, pos, {}, 0}); }
void Input::movePointer(int id, Vec2 pos) { queue_.push_back({Event::Kind::Move, id, pos, {}, 0}); }
void Input::releasePointer(int id, Vec2 pos) { queue_.push_back({Event::Kind::Release, id, pos, {}, 0}); }
void Input::pressKey(const std::string& name) { queue_.push_back({Event::Kind::KeyDown, 0, {}, name, 0}); }
void Input::releaseKey(const std::string& name) { queue_.push_back({Event::Kind::KeyUp, 0, {}, name, 0}); }
void Input::scroll(float amount) { queue_.push_back({Event::Kind::Scroll, 0, {}, {}, amount}); }
void Input::typeText(const std::string& text) { queue_.push_back({Event::Kind::Text, 0, {}, text, 0}); }

void Input::tap(Vec2 pos) {
    pressPointer(0, pos);
    // The release waits in deferred_ and is applied one frame after the press, so the button and
    // the touch are seen held for a frame.
    deferred_.push_back({Event::Kind::Release, 0, pos, {}, 0});
}

// A move or a release of a touch: the time since its change before.
void Input::changed(Touch& t, double now) {
    t.deltaTime = static_cast<float>(now - t.changedAt);
    t.changedAt = now;
}

// A press puts the pointer where it is pressed without moving it; moves and releases move it.
void Input::moveMouse(Vec2 pos) {
    // Movements add up over the frame: moves from x 10 to 15 and then to 12 give a delta of 5 - 3
    // = 2.
    mouseDelta_ = mouseDelta_ + (pos - mouse_);
    mouse_ = pos;
}

// Call once per frame before any query. now must be on the same clock from call to call, as touch
// times and tap series are differences of it; dt scales the axis smoothing.
void Input::beginFrame(double now, double dt) {
    axesReset_ = false;
    // Touches that ended last frame go; the others become stationary until they move.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {};
    }
    button0Down_ = button0Up_ = false;
    scroll_ = 0;
    typed_.clear();
    down_.clear();
    up_.clear();

    mouseDelta_ = {};
    auto events = std::move(queue_);
    // Deferred events become the start of the next frame's queue, ahead of whatever is queued
    // later. The list is then cleared because a moved-from vector has no guaranteed content.
    queue_ = std::move(deferred_);
    deferred_.clear();
    for (auto& e : events) {
        if (e.id == 0 && (e.kind == Event::Kind::Press || e.kind == Event::Kind::Move || e.kind == Event::Kind::Release))
            pointerPlaced_ = true;
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        switch (e.kind) {
            case Event::Kind::Press:
                if (it == touches_.end()) {
                    Touch t{e.id, e.pos, {}, Touch::Phase::Began};
                    auto last = lastTaps_.find(e.id);
                    // A press soon after this finger's last release, and close to it, continues
                    // the series: a last count of 1 makes this one 2. The tiny tolerance keeps
                    // rounding in the subtraction from rejecting a press exactly at the limit.
                    if (last != lastTaps_.end() && now - last->second.at <= kTapSeriesSeconds + 1e-9 &&
                        (e.pos - last->second.pos).magnitude() <= kTapSeriesPixels)
                        t.tapCount = last->second.count + 1;
                    t.changedAt = now;
                    touches_.push_back(t);
                }
                if (e.id == 0) {
                    button0_ = true;
                    button0Down_ = true;
                    mouse_ = e.pos;
                }
                break;
            case Event::Kind::Move:
                if (it != touches_.end()) {
                    it->deltaPosition = it->deltaPosition + (e.pos - it->position);
                    it->position = e.pos;
                    // A touch that began in this frame keeps Began even if it also moves, so its
                    // start is not hidden from code that looks at phases.
                    if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
                    changed(*it, now);
                }
                if (e.id == 0) moveMouse(e.pos);
                break;
            case Event::Kind::Release:
                if (it != touches_.end()) {
                    it->deltaPosition = it->deltaPosition + (e.pos - it->position);
                    it->position = e.pos;
                    it->phase = Touch::Phase::Ended;
                    changed(*it, now);
                    // Remembered after the touch itself is dropped, so the finger's next press can
                    // be compared with it.
                    lastTaps_[e.id] = LastTap{now, e.pos, it->tapCount};
                }
                if (e.id == 0) {
                    button0_ = false;
                    button0Up_ = true;
                    moveMouse(e.pos);
                }
                break;
            case Event::Kind::KeyDown:
                // A repeated KeyDown for a key already held is not a new press. A key pressed and
                // released between two frames ends up in both down_ and up_ but not in held_, so
                // neither edge is lost.
                if (!held_.count(e.key)) down_.insert(e.key);
                held_.insert(e.key);
                break;
            case Event::Kind::KeyUp:
                if (held_.erase(e.key)) up_.insert(e.key);
                break;
            case Event::Kind::Scroll: scroll_ += e.amount; break;
            case Event::Kind::Text: typed_ += e.key; break;
        }
    }
    const float step = static_cast<float>(dt);
    for (auto& [name, a] : axes_) {
        const float raw = rawOf(a.keys);
        if (raw != 0) {
            // With snap, reversing direction starts from 0: a value of -0.4 with the positive key
            // held does not have to climb back first.
            if (a.keys.snap && a.value * raw < 0) a.value = 0;
            // Sensitivity is the change per unit of dt: at sensitivity 3 and a step of 0.1, the
            // value goes from 0 to 0.3, then 0.6, and is held at 1 in the end.
            a.value = std::clamp(a.value + raw * a.keys.sensitivity * step, -1.0f, 1.0f);
        } else {
            const float fall = a.keys.gravity * step;
            // Without input the value falls towards 0 and stops there instead of overshooting:
            // with gravity 3 and a step of 0.1, 0.5 becomes 0.2, and then 0 because 0.2 is within
            // the fall of 0.3.
            a.value = std::fabs(a.value) <= fall ? 0 : a.value - std::copysign(fall, a.value);
        }
    }
}


std::string Input::keyNameOfCode(int code) {
    switch (code) {
        case 8: return "backspace";
        case 9: return "tab";
        case 13: return "return";
        case 27: return "escape";
        case 32: return "space";
        case 127: return "delete";
        case 273: return "up";
        case 274: return "down";
        case 275: return "right";
        case 276: return "left";
        default: break;
    }
    // Digits and lowercase letters use their character code, so 97 gives "a". Function keys are
    // consecutive: 282 gives "f1" and 293 gives "f12".
    if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z')) return std::string(1, char(code));
    if (code >= 282 && code <= 293) return "f" + std::to_string(code - 281);
    return {};
}

bool Input::keyDown(int code) const {
    std::string name = keyNameOfCode(code);
    // A code without a name answers false here and is not looked up as an empty key.
    return !name.empty() && keyDown(name);
}

}  // namespace engine
