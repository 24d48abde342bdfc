/*
 * Shows a canvas in an SDL window and turns SDL events into pointer, key, focus and pause calls on
 * the world. open has to succeed first; it stores the window, renderer and texture only when all
 * three exist. From then on pump drains the event queue and present copies the pixels out. A false
 * result from pump means the user asked to close.
 */
#include "engine/platform/Window.h"

#include "engine/Log.h"
#include "engine/World.h"

#include "../draw/SdlLibrary.h"

#include <algorithm>
#include <cctype>

namespace engine::platform {

using draw::sdl;

// Releases in the reverse order of creation. The window_ test keeps SDL_Quit from running for an
// object that never opened a window.
Window::~Window() {
    if (texture_) sdl().SDL_DestroyTexture(static_cast<SDL_Texture*>(texture_));
    if (renderer_) sdl().SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    if (window_) sdl().SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (window_) sdl().SDL_Quit();
}

bool Window::open(int width, int height, const std::string& title) {
    if (!draw::SdlLibrary::get()) return false;  // logged
    if (sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ELOG_ERROR("cannot open a window: {}", sdl().SDL_GetError());
        return false;
    }
    auto* win = sdl().SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!win) {
        ELOG_ERROR("cannot open a window: {}", sdl().SDL_GetError());
        // Balances the SDL_InitSubSystem above, which SDL counts by reference.
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The software renderer is tried first; flags of 0 then let SDL pick whichever driver works.
    auto* ren = sdl().SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) ren = sdl().SDL_CreateRenderer(win, -1, 0);
    auto* tex = ren ? sdl().SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height) : nullptr;
    if (!tex) {
        ELOG_ERROR("cannot draw into the window: {}", sdl().SDL_GetError());
        if (ren) sdl().SDL_DestroyRenderer(ren);
        sdl().SDL_DestroyWindow(win);
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = win;
    renderer_ = ren;
    texture_ = tex;
    w_ = width;
    h_ = height;
    ELOG_INFO("window {}x{} open", width, height);
    return true;
}

// Fixed names cover the common keys, and the Android back key counts as escape. Other keys take
// SDL's name in lower case, so "A" becomes "a"; a key without a name gives an empty string.
std::string Window::keyName(int code) {
    switch (code) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return "escape";
        case SDLK_RETURN: return "return";
        case SDLK_SPACE: return "space";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_TAB: return "tab";
        default: break;
    }
    std::string n = sdl().SDL_GetKeyName(code);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return n;
}

bool Window::pump(World& w) {
    Input& in = w.input();
    SDL_Event e;
    // SDL counts y downwards from the top, while the input wants it upwards from the bottom: in a
    // window 720 high, y 0 becomes 719 and y 719 becomes 0.
    auto point = [&](int x, int y) { return Vec2{float(x), float(h_ - 1 - y)}; };
    while (sdl().SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) w.applicationFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) w.applicationFocus(true);
                // Minimising sends the app to the background; restoring brings it back.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                    minimised_ = true;
                    w.applicationPause(true);
                }
                // SDL may send both events for one restore, and SHOWN also when the window first
                // appears. The flag lets just one resume follow each pause.
                if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) && minimised_) {
                    minimised_ = false;
                    w.applicationPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    in.pressPointer(0, point(e.button.x, e.button.y));
                    dragging_ = true;
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so a hovering mouse moves no
                // pointer.
                if (dragging_) in.movePointer(0, point(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && dragging_) {
                    in.releasePointer(0, point(e.button.x, e.button.y));
                    dragging_ = false;
                }
                break;
            case SDL_MOUSEWHEEL: in.scroll(float(e.wheel.y)); break;
            case SDL_KEYDOWN:
                // The system repeats key-down events for a held key; dropping them gives one press
                // for each release.
                if (!e.key.repeat) in.pressKey(keyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP: in.releaseKey(keyName(e.key.keysym.sym)); break;
            default: break;
        }
    }
    return true;
}

void Window::present(const draw::Canvas& c) {
    if (!texture_) return;
    auto* tex = static_cast<SDL_Texture*>(texture_);
    auto* ren = static_cast<SDL_Renderer*>(renderer_);
    // Clips to the smaller size: an 800x600 canvas in a 640x480 window shows its top-left 640x480.
    // Using the same rectangle as source and target avoids scaling.
    int cw = std::min(c.width(), w_), ch = std::min(c.height(), h_);
    SDL_Rect r{0, 0, cw, ch};
    // The pitch is the full canvas row, not the clipped width, or each row would start at the
    // wrong pixel. Four bytes per pixel match the texture's ARGB8888 format.
    sdl().SDL_UpdateTexture(tex, &r, c.pixels().data(), c.width() * 4);
    sdl().SDL_RenderClear(ren);
    sdl().SDL_RenderCopy(ren, tex, &r, &r);
    sdl().SDL_RenderPresent(ren);
}

}  // namespace engine::platform
