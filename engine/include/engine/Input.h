#pragma once
// Touches, the mouse, keys and the scroll axis as the game reads them during a frame. Devices,
// scripts and tests feed events in; they take effect at the next frame's input phase, so every
// reader in a frame sees the same state. Pointer 0 is both the mouse's left button and touch 0.
#include "engine/Math.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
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
    // Presses of this finger in quick succession at about the same place, this one included.
    int tapCount = 1;
    // Unscaled seconds between the touch's latest change (press, move or release) and the one
    // before it; 0 for a touch that has only begun.
    float deltaTime = 0;
    double changedAt = 0;  // unscaled time of the latest change
};

// A virtual axis driven by keys: the raw value is +1 while a positive key is held, -1 while a
// negative one is (0 with both); the smoothed value moves towards it by `sensitivity` a second
// and back to 0 by `gravity` a second once no key is held. With `snap` a press against the
// current direction starts from 0.
struct InputAxis {
    std::vector<std::string> positive, negative;
    float gravity = 3;
    float sensitivity = 3;
    bool snap = true;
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
    // the axis scale (0.1 unless set); 0 while the mouse does not move. Other names are the axes
    // of the input table, smoothed (axis) or not (axisRaw); an unknown name reads 0 and is
    // logged once. Every axis reads 0 for the rest of a frame in which resetInputAxes was called.
    float axis(const std::string& name) const;
    float axisRaw(const std::string& name) const;
    void resetInputAxes();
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
    // Virtual buttons of the input table: held, pressed or released this frame when one of their
    // keys is ("mouse 0" stands for pointer 0). An unknown name is never held and is logged once.
    bool button(const std::string& name) const;
    bool buttonDown(const std::string& name) const;
    bool buttonUp(const std::string& name) const;
    // The input table (content/input.json, read by the world): buttons by name, each a list of
    // key names, and key axes. The mouse axes are built in.
    void setButton(const std::string& name, std::vector<std::string> keys) { buttons_[name] = std::move(keys); }
    void setAxis(const std::string& name, InputAxis axis);
    static bool isMouseAxis(const std::string& name) { return name == "Mouse X" || name == "Mouse Y"; }
    // The device has no acceleration sensor: always (0, 0, 0).
    Vec3 acceleration() const { return {}; }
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

    // Called by the world at the start of each frame's input phase, with the unscaled time and
    // the frame's unscaled length.
    void beginFrame(double now, double dt);
    // Presses of one finger at most this far apart in time (s) and space (px) count as one series
    // of taps.
    static constexpr double kTapSeriesSeconds = 0.5;
    static constexpr float kTapSeriesPixels = 40;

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
    struct AxisState {
        InputAxis keys;
        float value = 0;
    };
    struct LastTap {
        double at = 0;
        Vec2 pos;
        int count = 0;
    };
    void moveMouse(Vec2 pos);
    static void changed(Touch& t, double now);
    bool keyOrMouse(const std::string& key, int which) const;  // 0 held, 1 down, 2 up
    const std::vector<std::string>* buttonKeys(const std::string& name) const;  // none: logged
    float rawOf(const InputAxis& a) const;
    void warnUnknown(const char* what, const std::string& name) const;
    std::map<std::string, std::vector<std::string>> buttons_;
    std::map<std::string, AxisState> axes_;
    std::unordered_map<int, LastTap> lastTaps_;
    mutable std::unordered_set<std::string> warned_;
    bool axesReset_ = false;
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
