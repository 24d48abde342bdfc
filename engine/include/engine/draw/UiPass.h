#pragma once
// Draws the UI tree through the UI camera: panels in depth order, each panel's widgets in its
// draw order, with final alpha and the panel's clipping. Sprites draw as their atlas image when
// the content has one, else as a rectangle in a colour made from the sprite's name with the name
// written small inside; filled sprites show their fill amount. Labels draw their processed lines
// in the Korean-capable font with colour and gradient.
#include "engine/draw/Canvas.h"

#include <optional>

namespace engine {
class World;
}
namespace engine::ui {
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
    // A widget's rectangle in canvas pixels (origin top left).
    static std::optional<RectI> screenRect(World& w, const ui::Widget& widget, int canvasHeight);
    // The colour a sprite without an image is drawn in.
    static Color nameColor(const std::string& name);
};

}  // namespace engine::draw
