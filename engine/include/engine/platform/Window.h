#pragma once
// The SDL window: shows the renderer's frames and turns mouse presses, drags and releases into
// touches, the wheel into the scroll axis, Escape into the back key and other keys into key input.
#include "engine/draw/Canvas.h"

#include <string>

namespace engine {
class World;
}

namespace engine::platform {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (logged) when no display can be opened.
    bool open(int width, int height, const std::string& title);
    // Feeds pending events into the world's input; false once the window was closed.
    bool pump(World& w);
    void present(const draw::Canvas& c);
    bool isOpen() const { return window_ != nullptr; }

    // SDL key names as the game's key names ("escape", "return", "a", ...).
    static std::string keyName(int sdlKeycode);

private:
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    void* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    bool dragging_ = false;
    bool minimised_ = false;  // the app is in the background until the window is restored
};

}  // namespace engine::platform
