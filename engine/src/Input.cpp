#include "engine/Input.h"

#include <algorithm>

namespace engine {

bool Input::mouseButton(int b) const { return b == 0 && button0_; }
bool Input::mouseButtonDown(int b) const { return b == 0 && button0Down_; }
bool Input::mouseButtonUp(int b) const { return b == 0 && button0Up_; }

float Input::axis(const std::string& name) const {
    if (name == "Mouse X") return mouseDelta_.x * mouseAxisScale_;
    if (name == "Mouse Y") return mouseDelta_.y * mouseAxisScale_;
    return 0;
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
    deferred_.push_back({Event::Kind::Release, 0, pos, {}, 0});
}

// A press puts the pointer where it is pressed without moving it; moves and releases move it.
void Input::moveMouse(Vec2 pos) {
    mouseDelta_ = mouseDelta_ + (pos - mouse_);
    mouse_ = pos;
}

void Input::beginFrame() {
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
    queue_ = std::move(deferred_);
    deferred_.clear();
    for (auto& e : events) {
        if (e.id == 0 && (e.kind == Event::Kind::Press || e.kind == Event::Kind::Move || e.kind == Event::Kind::Release))
            pointerPlaced_ = true;
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        switch (e.kind) {
            case Event::Kind::Press:
                if (it == touches_.end()) touches_.push_back({e.id, e.pos, {}, Touch::Phase::Began});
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
                    if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
                }
                if (e.id == 0) moveMouse(e.pos);
                break;
            case Event::Kind::Release:
                if (it != touches_.end()) {
                    it->deltaPosition = it->deltaPosition + (e.pos - it->position);
                    it->position = e.pos;
                    it->phase = Touch::Phase::Ended;
                }
                if (e.id == 0) {
                    button0_ = false;
                    button0Up_ = true;
                    moveMouse(e.pos);
                }
                break;
            case Event::Kind::KeyDown:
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
    if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z')) return std::string(1, char(code));
    if (code >= 282 && code <= 293) return "f" + std::to_string(code - 281);
    return {};
}

bool Input::keyDown(int code) const {
    std::string name = keyNameOfCode(code);
    return !name.empty() && keyDown(name);
}

}  // namespace engine
