/*
 * Paints the world on a canvas as flat squares and circles with their names beside them. The
 * drawing goes camera by camera: visible renderers are projected to the screen, sorted by depth
 * and painted inside that camera's clip. Installing it adds the pass to the frame renderer and
 * also tells input scripts where a world object lies on the screen.
 */
#include "engine/draw/WorldPass.h"

#include "engine/World.h"
#include "engine/draw/Font.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {

namespace {

// One renderer ready to paint, in canvas pixels with y counted down from the top. For a box, r is
// half the side of the square.
struct Shape {
    float depth;
    float x, y, r;
    bool box;
    Color color;
    std::string name;
};

}  // namespace

void WorldPass::draw(World& w, Canvas& c) {
    // Stays true until a camera is really drawn, so a skipped UI camera does not use up the one
    // clearing of the background.
    bool first = true;
    for (Camera* cam : Camera::allCameras()) {
        // The UI draws itself; cameras that only see the UI layer are its own.
        int ui = w.tags().nameToLayer("UI");
        if (ui >= 0 && static_cast<uint32_t>(cam->cullingMask) == (1u << ui)) continue;
        drawCamera(w, *cam, c, first);
        first = false;
    }
}

void WorldPass::drawCamera(World& w, const Camera& cam, Canvas& c, bool clear) {
    Rect px = cam.pixelRect();
    int H = c.height();
    // Camera rectangles count y from the bottom, the canvas from the top: on a canvas 600 high, a
    // camera with y 0 and height 300 gets its clip at y 300.
    RectI clip{int(std::lround(px.x)), int(std::lround(float(H) - px.y - px.height)), int(std::lround(px.width)),
               int(std::lround(px.height))};
    c.setClip(clip);
    if (clear) {
        Color bg = cam.backgroundColor;
        bg.a = 1;
        c.fillRect(float(clip.x), float(clip.y), float(clip.w), float(clip.h), bg);
    }
    std::vector<Shape> shapes;
    for (Renderer* r : w.findObjectsOfType<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        GameObject* g = r->gameObject();
        if (!cam.seesLayer(g->layer())) continue;
        Vec3 pos = g->transform()->position();
        Vec3 s = cam.worldToScreenPoint(pos);
        if (s.z < cam.nearClipPlane || s.z > cam.farClipPlane) continue;
        Vec3 scale = g->transform()->lossyScale();
        float half = 0.5f * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        // The size on screen is measured by projecting a second point, half the largest scale to
        // the camera's right. The floor of 2 pixels keeps distant objects visible.
        Vec3 edge = cam.worldToScreenPoint(pos + cam.transform()->right() * half);
        float radius = std::max(2.0f, std::hypot(edge.x - s.x, edge.y - s.y));
        auto mat = r->sharedMaterial();
        Color col = mat ? mat->color() : Color(0.8f, 0.8f, 0.8f, 1);
        bool box = g->getComponent<BoxCollider>() != nullptr;
        shapes.push_back({s.z, s.x, float(H) - 1 - s.y, radius, box, col, g->name()});
    }
    // Far shapes first, so nearer ones cover them.
    std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
    Font& font = Font::shared();
    for (auto& sh : shapes) {
        Color outline(0, 0, 0, std::min(1.0f, sh.color.a));
        if (sh.box) {
            c.fillRect(sh.x - sh.r, sh.y - sh.r, 2 * sh.r, 2 * sh.r, sh.color);
            c.strokeRect(sh.x - sh.r, sh.y - sh.r, 2 * sh.r, 2 * sh.r, outline);
        } else {
            c.fillCircle(sh.x, sh.y, sh.r, sh.color);
            c.strokeCircle(sh.x, sh.y, sh.r, outline);
        }
        font.drawLine(c, sh.name, int(sh.x + sh.r + 3), int(sh.y - 6), 12, Color::white(), Color::white());
    }
    c.setClip(std::nullopt);
}

void WorldPass::install() {
    FrameRenderer::addDefaultPass(FrameRenderer::kWorldPass, [](World& w, Canvas& c) { WorldPass::draw(w, c); });
    // Scripted taps on a world object land where the main camera shows it.
    input::InputScript::addLocator([](GameObject& g) -> std::optional<Vec2> {
        Camera* cam = Camera::main();
        if (!cam || g.layer() == g.world().tags().nameToLayer("UI")) return std::nullopt;
        Vec3 s = cam->worldToScreenPoint(g.transform()->position());
        // A point nearer than the near plane has no usable place on the screen, so the tap is left
        // to other locators.
        if (s.z < cam->nearClipPlane) return std::nullopt;
        return Vec2{s.x, s.y};
    });
}

}  // namespace engine::draw
