#pragma once
// Draws the UI trees: panels in depth order, each panel's widgets in its draw order, with final
// alpha and the panel's clipping. Each panel is seen through the camera that sees its layer: the
// UI camera of its UI root, or, when that camera does not see the layer (world-space parents) or
// there is no root above it, the first world camera that does, at the projected place and size. Sprites draw as their atlas image when
// the content has one, else as a rectangle in a colour made from the sprite's name with the name
// written small inside; filled sprites show their fill amount. Labels draw their processed lines
// in the Korean-capable font with colour and gradient.
#include "engine/draw/Canvas.h"

#include <optional>

namespace engine {
class World;
class Camera;
}
namespace engine::ui {
class UICamera;
class Widget;
class Sprite;
class Label;
class Texture;
}

namespace engine::draw {

class UiPass {
public:
    // Adds the pass to every frame renderer and its tap locator to input scripts.
    static void install();
    static void draw(World& w, Canvas& c);
    // The immediate-mode GUI's controls of this frame, above the UI: grey boxes with their labels.
    static void drawImmediateGui(World& w, Canvas& c);
    // The camera a widget is drawn and tapped through: one of the two (the first UI camera when
    // nothing else fits), none without any camera.
    struct View {
        const ui::UICamera* ui = nullptr;
        const Camera* world = nullptr;
    };
    static View viewOf(World& w, const ui::Widget& widget);
    // A world point (UI or world space, by the view) in screen pixels, origin bottom left.
    static Vec2 toScreen(World& w, const View& v, Vec3 p);
    // A widget's rectangle in canvas pixels (origin top left).
    static std::optional<RectI> screenRect(World& w, const ui::Widget& widget, int canvasHeight);
    static std::optional<RectI> screenRect(World& w, const View& v, const ui::Widget& widget, int canvasHeight);
    // The colour a sprite without an image is drawn in.
    static Color nameColor(const std::string& name);
};

}  // namespace engine::draw
