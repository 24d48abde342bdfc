#pragma once
// Touches, the mouse, keys and the scroll axis as the game reads them during a frame. Devices,
// scripts and tests feed events in; they take effect at the next frame's input phase, so every
// reader in a frame sees the same state. Pointer 0 is both the mouse's left button and touch 0.
#include "engine/Math.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    Phase phase = Phase::Began;
};

class Input {
public:
    // Reading (screen pixels, origin bottom-left as the cameras use).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    Vec2 mousePosition() const { return mouse_; }
    // Pointer 0 has been pressed, moved or released at least once: until then the mouse
    // position is only the origin, and nothing is under the pointer.
    bool pointerPlaced() const { return pointerPlaced_; }
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    float scrollAxis() const { return scroll_; }
    // The mouse axes "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels times
    // the axis scale (0.1 unless set); 0 while the mouse does not move and for any other name.
    float axis(const std::string& name) const;
    void setMouseAxisScale(float scale) { mouseAxisScale_ = scale; }
    float mouseAxisScale() const { return mouseAxisScale_; }
    // Keys by name: "escape" (the back key), "return", "space", "a", ...
    bool key(const std::string& name) const { return held_.count(name) > 0; }
    bool keyDown(const std::string& name) const { return down_.count(name) > 0; }
    bool keyUp(const std::string& name) const { return up_.count(name) > 0; }
    bool backKeyDown() const { return keyDown("escape"); }
    // Keys by integer code, as graph content stores them: 8 "backspace", 9 "tab", 13 "return",
    // 27 "escape", 32 "space", 48 to 57 the digits, 97 to 122 the letters, 127 "delete", 273 to
    // 276 "up", "down", "right", "left", 282 to 293 "f1" to "f12". Any other code names no key
    // (an empty name) and is never down.
    static std::string keyNameOfCode(int code);
    bool keyDown(int code) const;
    bool anyKeyDown() const { return !down_.empty() || mouseButtonDown(0); }
    // Text typed this frame (UTF-8); the selected input field takes it.
    const std::string& typedText() const { return typed_; }

    // Feeding.
    void pressPointer(int id, Vec2 pos);
    void movePointer(int id, Vec2 pos);
    void releasePointer(int id, Vec2 pos);
    void pressKey(const std::string& name);
    void releaseKey(const std::string& name);
    void scroll(float amount);
    void typeText(const std::string& text);
    // A press and a release in consecutive frames.
    void tap(Vec2 pos);

    // Called by the world at the start of each frame's input phase.
    void beginFrame();

    // Picks the world object under a screen point (set by the camera and physics facility; the
    // UI's hit testing falls back to it when no widget is hit).
    std::function<GameObject*(Vec2 screenPoint)> worldPicker;

private:
    struct Event {
        enum class Kind { Press, Move, Release, KeyDown, KeyUp, Scroll, Text } kind;
        int id = 0;
        Vec2 pos;
        std::string key;
        float amount = 0;
    };
    void moveMouse(Vec2 pos);
    std::vector<Event> queue_;
    std::vector<Event> deferred_;  // releases of taps, for the frame after the press
    std::vector<Touch> touches_;
    Vec2 mouse_;
    Vec2 mouseDelta_;
    float mouseAxisScale_ = 0.1f;
    bool pointerPlaced_ = false;
    bool button0_ = false, button0Down_ = false, button0Up_ = false;
    float scroll_ = 0;
    std::string typed_;
    std::unordered_set<std::string> held_, down_, up_;
};

// The screen the game draws to: a setting in headless runs, the window's size otherwise.
struct Screen {
    int width = 1136;
    int height = 640;
};

}  // namespace engine
