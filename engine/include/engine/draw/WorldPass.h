#pragma once
// Draws the world through its cameras as simple shapes: a box for objects with a box collider,
// else a circle, at the projected position of every enabled renderer, tinted by its material
// colour, with the object's name beside it. Enough to read a battle, the home map or a cut-scene
// from above.
#include "engine/draw/Canvas.h"

namespace engine {
class World;
class Camera;
}

namespace engine::draw {

class WorldPass {
public:
    // Adds the pass to every frame renderer and its tap locator to input scripts.
    static void install();
    static void draw(World& w, Canvas& c);
    static void drawCamera(World& w, const Camera& cam, Canvas& c, bool clear);
};

}  // namespace engine::draw
