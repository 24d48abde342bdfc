/*
 * Draws the UI widgets and the immediate-mode controls onto the frame's canvas, and tells scripted
 * taps where a widget's centre is. For each panel it picks one view (a world camera, a UI camera
 * or the default view), projects the widgets through it to canvas rectangles, and draws sprites,
 * labels and textures by type. Screen positions count up from the bottom left while canvas rows
 * count down from the top, so toCanvas flips between them. Images come from a cache kept for one
 * world at a time; without an image, a block coloured by name is drawn.
 */
#include "engine/draw/UiPass.h"

#include "engine/World.h"
#include "engine/draw/Font.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Root.h"
#include "engine/ui/UICamera.h"
#include "engine/render/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Describe.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::draw {

namespace {

// UI world space to screen pixels (origin bottom left): through the UI camera, or the default
// UI view (height two units, centred) when the scene has none.
Vec2 toScreen(World& w, Vec3 p) {
    if (auto* cam = ui::UICamera::main(w)) return cam->worldToScreen(p);
    float h = float(w.screen().height), wd = float(w.screen().width);
    // Both axes scale by half the height, so units stay square: on an 800 by 600 screen, (1, 1)
    // lands on (700, 600).
    return {wd * 0.5f + p.x * h * 0.5f, h * 0.5f + p.y * h * 0.5f};
}

// Takes two opposite corners in either order and turns bottom-up y into top-down rows. With a
// canvas 600 high, (10, 500) and (110, 550) give x 10, y 50, width 100, height 50.
RectI toCanvas(Vec2 a, Vec2 b, int canvasHeight) {
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {int(std::lround(x0)), int(std::lround(float(canvasHeight) - y1)), int(std::lround(x1 - x0)),
            int(std::lround(y1 - y0))};
}

// Atlas and texture images, by resource path.
struct ImageCache {
    World* world = nullptr;
    std::map<std::string, std::optional<Canvas>> images;
    // The pointer returned stays good until another world asks, since map entries do not move when
    // others are added. Callers get null for an empty path or an image that could not be had.
    const Canvas* get(World& w, const std::string& path) {
        if (world != &w) {
            images.clear();
            world = &w;
        }
        if (path.empty()) return nullptr;
        auto it = images.find(path);
        if (it == images.end()) {
            std::optional<Canvas> img;
            if (auto file = w.resources().findFile(path, {".png"})) img = Canvas::loadPng(*file);
            // A failure is stored too, as an empty optional, so a missing picture is not searched
            // for again on each frame.
            it = images.emplace(path, std::move(img)).first;
        }
        return it->second ? &*it->second : nullptr;
    }
};
ImageCache& images() {
    static ImageCache c;
    return c;
}

// Whether a point of the rectangle is inside the filled part.
bool filled(const ui::Sprite& s, float fx, float fy) {
    // fx and fy run from 0 to 1, with fy counted from the bottom. A horizontal fill of 0.25 covers
    // fx up to 0.25, or from 0.75 on when inverted.
    float f = s.fillAmount();
    bool inv = s.invert();
    switch (s.fillDirection()) {
        case ui::FillDirection::Horizontal: return inv ? fx >= 1 - f : fx <= f;
        case ui::FillDirection::Vertical: return inv ? fy >= 1 - f : fy <= f;
        default: {
            // Radial fills sweep clockwise from the top.
            float a = std::atan2(fx - 0.5f, fy - 0.5f);
            // The swapped atan2 arguments put zero at the top and grow clockwise, but the left
            // half comes out negative. The middle of the left edge gives -pi/2, which becomes
            // 3pi/2, a fraction of 0.75.
            if (a < 0) a += 2 * kPi;
            float frac = a / (2 * kPi);
            return inv ? frac >= 1 - f : frac <= f;
        }
    }
}

// Stretches the source rectangle (sx, sy, sw, sh) of the image over r, taking the nearest source
// pixel without smoothing. A null fill draws the whole rectangle.
void drawImage(Canvas& c, const Canvas& img, int sx, int sy, int sw, int sh, const RectI& r, Color tint, float alpha,
               const ui::Sprite* fill) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            // The fill is tested at pixel centres, with y turned over because canvas rows run
            // downwards.
            if (fill && !filled(*fill, (float(x) + 0.5f) / float(r.w), 1 - (float(y) + 0.5f) / float(r.h))) continue;
            // Integer scaling keeps the last pixel inside the source: 64 columns over 128 pixels
            // map x 3 to column 1 and x 127 to column 63.
            int ix = sx + x * sw / std::max(1, r.w), iy = sy + y * sh / std::max(1, r.h);
            // A source rectangle may reach past the image; those pixels are left undrawn.
            if (ix < 0 || iy < 0 || ix >= img.width() || iy >= img.height()) continue;
            uint32_t p = img.pixel(ix, iy);
            // The tint's own alpha is not used: the caller's alpha scales the image's, as
            // finalAlpha is what draw() passes down.
            Color col(float((p >> 16) & 0xFF) / 255 * tint.r, float((p >> 8) & 0xFF) / 255 * tint.g,
                      float(p & 0xFF) / 255 * tint.b, float(p >> 24) / 255 * alpha);
            c.blend(r.x + x, r.y + y, col);
        }
}

void drawBlock(Canvas& c, const RectI& r, Color col, const std::string& name, const ui::Sprite* fill) {
    if (fill && (fill->type() == ui::SpriteType::Filled)) {
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                if (filled(*fill, (float(x) + 0.5f) / float(r.w), 1 - (float(y) + 0.5f) / float(r.h)))
                    c.blend(r.x + x, r.y + y, col);
    } else {
        c.fillRect(float(r.x), float(r.y), float(r.w), float(r.h), col);
    }
    // The name is written only where it has room. The text is two pixels shorter than the box and
    // at most 10, so a box 10 high gets size 8.
    if (!name.empty() && r.w >= 24 && r.h >= 10)
        Font::shared().drawLine(c, name, r.x + 2, r.y + 1, std::min(10, r.h - 2), Color(0, 0, 0, col.a * 0.8f),
                                Color(0, 0, 0, col.a * 0.8f));
}

void drawSprite(World& w, Canvas& c, const ui::Sprite& s, const RectI& r, float alpha) {
    Color tint = s.color();
    const ui::SpriteData* d = s.spriteData();
    const Canvas* img = s.atlas() ? images().get(w, s.atlas()->texture()) : nullptr;
    // A fill at its whole amount or more covers every pixel, whichever way it runs: drawn whole.
    const ui::Sprite* fill = s.type() == ui::SpriteType::Filled && !(s.fillAmount() >= 1) ? &s : nullptr;
    // Both the atlas image and the sprite's entry in it are needed; otherwise the sprite becomes a
    // named block in its name's colour times the tint.
    if (img && d) {
        drawImage(c, *img, d->x, d->y, d->width, d->height, r, tint, alpha, fill);
        return;
    }
    Color base = UiPass::nameColor(s.spriteName());
    Color col(base.r * tint.r, base.g * tint.g, base.b * tint.b, alpha);
    drawBlock(c, r, col, s.spriteName(), fill);
}

void drawTexture(World& w, Canvas& c, const ui::Texture& t, const RectI& r, float alpha) {
    const Canvas* img = images().get(w, t.mainTexture());
    if (img) {
        Vec4 uv = t.uvRect();
        // The uv rectangle holds x, y, width and height as fractions, with y from the bottom,
        // while image rows start at the top. For an image 200 high, y 0.25 and height 0.5 start at
        // row 50 and cover 100 rows.
        drawImage(c, *img, int(uv.x * float(img->width())), int((1 - uv.y - uv.w) * float(img->height())),
                  int(uv.z * float(img->width())), int(uv.w * float(img->height())), r, t.color(), alpha, nullptr);
        return;
    }
    Color base = UiPass::nameColor(t.mainTexture());
    Color tint = t.color();
    drawBlock(c, r, Color(base.r * tint.r, base.g * tint.g, base.b * tint.b, alpha), t.mainTexture(), nullptr);
}

void drawLabel(Canvas& c, const ui::Label& l, const RectI& r, float alpha, float scale) {
    Font& font = Font::shared();
    // The scale is 1 except through a world camera; the floor of 4 keeps far labels at a drawable
    // size.
    int size = std::max(4, int(std::lround(float(l.finalFontSize()) * scale)));
    Color base = l.color();
    Color top = base, bottom = base;
    if (l.applyGradient()) {
        Color gt = l.gradientTop(), gb = l.gradientBottom();
        top = Color(base.r * gt.r, base.g * gt.g, base.b * gt.b, 1);
        bottom = Color(base.r * gb.r, base.g * gb.g, base.b * gb.b, 1);
    }
    // Set after the gradient, whose colours are built with alpha 1, so both ends fade together
    // with the widget.
    top.a = bottom.a = alpha;
    const auto& lines = l.processedLines();
    // One height, measured from a Hangul syllable, serves all lines, so the spacing does not vary
    // with the letters in a line.
    int lineHeight = font.measure("가", size).second;
    int y = r.y;
    for (const auto& line : lines) {
        int width = font.measure(line, size).first;
        int x = r.x;
        // Left is the default. A line wider than the box gets a negative offset here and overhangs
        // both sides equally.
        if (l.alignment() == ui::TextAlignment::Center) x = r.x + (r.w - width) / 2;
        if (l.alignment() == ui::TextAlignment::Right) x = r.x + r.w - width;
        font.drawLine(c, line, x, y, size, top, bottom);
        y += lineHeight;
    }
}

}  // namespace

Color UiPass::nameColor(const std::string& name) {
    // A stable, fairly light colour per name.
    uint32_t h = 2166136261u;
    // Read as unsigned char, so bytes of 128 and more give the same hash whether or not the
    // platform's char is signed.
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    float hue = float(h % 360), s = 0.45f, v = 0.85f;
    // HSV to RGB with fixed saturation and value: channels lie between m (0.4675) and v (0.85). A
    // hue of 90 gives x 0.19, so roughly red 0.66, green 0.85 and blue 0.47.
    float cc = v * s, x = cc * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - cc;
    float r = 0, g = 0, b = 0;
    if (hue < 60) r = cc, g = x;
    else if (hue < 120) r = x, g = cc;
    else if (hue < 180) g = cc, b = x;
    else if (hue < 240) g = x, b = cc;
    else if (hue < 300) r = x, b = cc;
    else r = cc, b = x;
    return {r + m, g + m, b + m, 1};
}

// The world cameras (those not on a UI camera's object) in depth order; the first that sees a
// layer draws the widgets of that layer that no UI camera sees.
static const Camera* worldCameraFor(int layer) {
    for (Camera* cam : Camera::allCameras())
        if (!cam->gameObject()->getComponent<ui::UICamera>() && cam->seesLayer(layer)) return cam;
    return nullptr;
}

// Chooses in this order: the root's UI camera if it sees the layer, the first world camera that
// does, the root's UI camera even though it does not, then the main UI camera. The layer is the
// panel's when there is one, not the widget's own.
UiPass::View UiPass::viewOf(World& w, const ui::Widget& widget) {
    const ui::Panel* panel = ui::Panel::find(widget.gameObject());
    int layer = (panel ? panel->gameObject() : widget.gameObject())->layer();
    View v;
    v.ui = ui::UICamera::ofRoot(*widget.gameObject());
    if (v.ui && v.ui->seesLayer(layer)) return v;
    // Clearing ui here keeps at most one of the two cameras set. Both may stay null, and toScreen
    // then uses the default view.
    if ((v.world = worldCameraFor(layer))) v.ui = nullptr;
    else if (!v.ui) v.ui = ui::UICamera::main(w);
    return v;
}

Vec2 UiPass::toScreen(World& w, const View& v, Vec3 p) {
    if (v.world) {
        Vec3 s = v.world->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    if (v.ui) return v.ui->worldToScreen(p);
    // The qualifier reaches the free function above; a plain toScreen here would find the member.
    return draw::toScreen(w, p);
}

std::optional<RectI> UiPass::screenRect(World& w, const ui::Widget& widget, int canvasHeight) {
    return screenRect(w, viewOf(w, widget), widget, canvasHeight);
}

// Gives the widget's upright box on the canvas, or nothing when a world camera cannot show it
// whole in front of its near plane.
std::optional<RectI> UiPass::screenRect(World& w, const View& v, const ui::Widget& widget, int canvasHeight) {
    auto corners = widget.worldCorners();
    if (const Camera* cam = v.world) {
        Vec3 lo = cam->worldToScreenPoint(corners[0]), hi = lo;
        for (const Vec3& c : corners) {
            Vec3 p = cam->worldToScreenPoint(c);
            // One corner nearer than the near plane drops the whole widget, as a point at or
            // behind the camera has no usable projection to stretch the box to.
            if (p.z < cam->nearClipPlane) return std::nullopt;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
        }
        // Under perspective or rotation the projected corners need not form an upright rectangle,
        // so the box spans the extremes of them all.
        return toCanvas({lo.x, lo.y}, {hi.x, hi.y}, canvasHeight);
    }
    Vec2 a = toScreen(w, v, corners[0]), b = toScreen(w, v, corners[2]);
    return toCanvas(a, b, canvasHeight);
}

// Goes through the panels in the order allPanels gives and each draw list from front to end, so
// later widgets blend over earlier ones.
void UiPass::draw(World& w, Canvas& c) {
    for (ui::Panel* panel : ui::Panel::allPanels(w)) {
        std::optional<RectI> clip;
        const std::vector<ui::Widget*>& list = panel->drawList();
        // Must come before the view is chosen, which reads the list's first widget.
        if (list.empty()) continue;
        // One view per panel: the widgets of a panel share its layer and its UI root.
        const View view = viewOf(w, *list.front());
        if (panel->clipping() != ui::Clipping::None) {
            ui::Rect cr = panel->worldClipRect();
            clip = toCanvas(toScreen(w, view, {cr.xMin, cr.yMin, 0}), toScreen(w, view, {cr.xMax, cr.yMax, 0}),
                            c.height());
        }
        // Set for panels without clipping too, where an empty value lifts the limit.
        c.setClip(clip);
        static const TypeDesc* sprite = &typeOf<ui::Sprite>();
        static const TypeDesc* label = &typeOf<ui::Label>();
        static const TypeDesc* texture = &typeOf<ui::Texture>();
        for (ui::Widget* widget : list) {
            if (!widget->isActiveAndEnabled()) continue;
            float alpha = widget->finalAlpha();
            if (alpha <= 0.001f) continue;
            auto r = screenRect(w, view, *widget, c.height());
            // No rectangle means the widget crosses a world camera's near plane; an empty one
            // rounds to no pixels.
            if (!r || r->empty()) continue;
            const TypeDesc& t = widget->type();
            // The isA test is what makes the static_cast valid. A widget of none of the three
            // types draws nothing.
            if (t.isA(sprite)) drawSprite(w, c, *static_cast<ui::Sprite*>(widget), *r, alpha);
            else if (t.isA(label)) {
                auto& l = *static_cast<ui::Label*>(widget);
                // Through a world camera the text is sized like its projected box.
                float scale = view.world && l.height() > 0 ? float(r->h) / float(l.height()) : 1;
                drawLabel(c, l, *r, alpha, scale);
            }
            else if (t.isA(texture)) drawTexture(w, c, *static_cast<ui::Texture*>(widget), *r, alpha);
        }
        c.setClip(std::nullopt);
    }
}

void UiPass::drawImmediateGui(World& w, Canvas& c) {
    Font& font = Font::shared();
    // Control rectangles are used directly as canvas pixels, from the top left, with no camera or
    // flip.
    for (const ui::ImmediateGui::Control& b : ui::ImmediateGui::of(w).controls()) {
        c.fillRect(b.x, b.y, b.width, b.height, Color(0.25f, 0.25f, 0.28f, 0.85f));
        c.strokeRect(b.x, b.y, b.width, b.height, Color(0.8f, 0.8f, 0.85f, 1.0f));
        // Two fifths of the control's height, held between 10 and 18: a height of 30 gives 12, and
        // 60 gives 24, cut to 18.
        const int size = std::max(10, std::min(18, static_cast<int>(b.height * 0.4f)));
        const auto [tw, th] = font.measure(b.label, size);
        font.drawLine(c, b.label, static_cast<int>(b.x + (b.width - static_cast<float>(tw)) / 2),
                      static_cast<int>(b.y + (b.height - static_cast<float>(th)) / 2), size, Color::white(), Color::white());
    }
}

void UiPass::install() {
    // A FrameRenderer copies the default passes in its constructor, so this must run before a
    // world's renderer is made.
    FrameRenderer::addDefaultPass(FrameRenderer::kUiPass, [](World& w, Canvas& c) { UiPass::draw(w, c); });
    FrameRenderer::addDefaultPass(FrameRenderer::kImmediateGuiPass, [](World& w, Canvas& c) { UiPass::drawImmediateGui(w, c); });
    // Scripted taps on a widget land on its centre.
    input::InputScript::addLocator([](GameObject& g) -> std::optional<Vec2> {
        auto* widget = g.getComponent<ui::Widget>();
        if (!widget) return std::nullopt;
        World& w = g.world();
        // The same view choice as in drawing, so the tap goes where the widget is shown.
        View view = viewOf(w, *widget);
        if (view.world) {
            auto r = screenRect(w, view, *widget, w.screen().height);
            if (!r) return std::nullopt;
            // Turns the canvas box back to bottom-up screen space: on a screen 600 high, a box at
            // y 50 with height 50 has its centre at 525.
            return Vec2{float(r->x) + float(r->w) * 0.5f, float(w.screen().height) - float(r->y) - float(r->h) * 0.5f};
        }
        ui::Rect wr = widget->worldRect();
        return toScreen(w, view, {(wr.xMin + wr.xMax) * 0.5f, (wr.yMin + wr.yMax) * 0.5f, 0});
    });
}

}  // namespace engine::draw
