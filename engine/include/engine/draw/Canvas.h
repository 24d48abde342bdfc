#pragma once
// A software RGBA frame the renderer draws into: filled and outlined rectangles, circles and
// text, alpha-blended, with a clip rectangle. Written out as PNG.
#include "engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::draw {

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    RectI intersect(const RectI& o) const;
    bool empty() const { return w <= 0 || h <= 0; }
};

class Canvas {
public:
    Canvas(int width, int height);
    // A canvas holding these pixels (0xAARRGGBB, row 0 at the top; padded with black or cut
    // to width x height).
    Canvas(int width, int height, std::vector<uint32_t> pixels);

    int width() const { return w_; }
    int height() const { return h_; }
    // Pixels as 0xAARRGGBB, row 0 at the top.
    const std::vector<uint32_t>& pixels() const { return px_; }
    std::vector<uint32_t>& pixels() { return px_; }
    uint32_t pixel(int x, int y) const { return px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]; }
    void resize(int width, int height);

    void clear(Color c);
    // Clipping applies to every later draw until reset.
    void setClip(std::optional<RectI> clip);
    const std::optional<RectI>& clip() const { return clip_; }

    // Coordinates in pixels, origin at the top left.
    void fillRect(float x, float y, float w, float h, Color c);
    // A vertical gradient from `top` to `bottom`.
    void fillRectGradient(float x, float y, float w, float h, Color top, Color bottom);
    void strokeRect(float x, float y, float w, float h, Color c, int thickness = 1);
    void fillCircle(float cx, float cy, float r, Color c);
    void strokeCircle(float cx, float cy, float r, Color c);
    void line(float x0, float y0, float x1, float y1, Color c);
    // Blends a premultiplied-free ARGB image at (x, y), each pixel's alpha times `alpha`.
    void blit(const std::vector<uint32_t>& src, int sw, int sh, int x, int y, float alpha = 1.0f);
    void blend(int x, int y, Color c);
    // Blends `count` pixels from (x, y) rightwards in colour `c`, each with c's alpha times
    // coverage[i] / 255 (what blending them one by one gives; zero coverage leaves a pixel).
    void blendCoverage(int x, int y, const uint8_t* coverage, int count, Color c);

    // Writes the frame as PNG, scaled up by an integer factor, or first shrunk by one (each
    // shrink x shrink block averaged). False (logged) on failure.
    bool savePng(const std::filesystem::path& path, int superSize = 1, int shrink = 1) const;
    // The picture shrunk by an integer factor, each by x by block averaged; made in `memory`'s
    // storage when it holds enough (a buffer used again needs no new pages).
    Canvas shrunk(int by, std::vector<uint32_t> memory = {}) const;
    // Reads a PNG back (tests).
    static std::optional<Canvas> loadPng(const std::filesystem::path& path);

private:
    RectI bounds() const;
    int w_, h_;
    std::vector<uint32_t> px_;
    std::optional<RectI> clip_;
};

}  // namespace engine::draw
