/*
 * Draws shapes, pictures and text coverage into a block of 32-bit pixels, row after row, with
 * alpha in the top byte, then red, green and blue. Colours come in as floats, are turned into
 * bytes by to8 and are mixed into the old pixel by over. Drawing calls first cut their area to
 * bounds(), the canvas less whatever the clip leaves out, and index the pixels without further
 * checks. The result can be averaged down by shrunk, written by savePng, or started from a file by
 * loadPng.
 */
#include "engine/draw/Canvas.h"

#include "PngWriter.h"
#include "engine/Log.h"

#include "SdlLibrary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace engine::draw {

namespace {
// The clamp keeps the cast in range and the half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t to8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// x / 255 for x up to 255 * 255, in shifts and adds the compiler can widen.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Mixes one colour into a pixel. As a + inv is 255, each sum stays within what div255 takes. White
// at a = 128 over opaque black: div255(255 * 128) = 128 per colour, and alpha 128 + div255(255 *
// 127) = 255, so an opaque pixel stays opaque.
[[gnu::always_inline]] inline uint32_t over(uint32_t dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Both shortcuts give what the sums below would, without the work.
    if (a == 255) return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    if (a == 0) return dst;
    uint32_t da = dst >> 24, dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF;
    uint32_t inv = 255 - a;
    uint32_t oa = a + div255(da * inv);
    uint32_t orr = div255(r * a + dr * inv), og = div255(g * a + dg * inv), ob = div255(b * a + db * inv);
    return (oa << 24) | (orr << 16) | (og << 8) | ob;
}
}  // namespace

// Rectangles that do not meet give a width or height of 0, not a negative one, so loops over the
// result do nothing.
RectI RectI::intersect(const RectI& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A side is at least 1, so there is a first pixel to point at. px_ is sized from w_ and h_, which
// must be initialised before it.
Canvas::Canvas(int width, int height) : w_(std::max(1, width)), h_(std::max(1, height)), px_(size_t(w_) * size_t(h_), 0xFF000000u) {}

Canvas::Canvas(int width, int height, std::vector<uint32_t> pixels)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(std::move(pixels)) {
    // Too few pixels are filled up with opaque black, too many are cut off; those kept are not
    // changed.
    px_.resize(size_t(w_) * size_t(h_), 0xFF000000u);
}

// Nothing of the old picture survives: all pixels become opaque black and the clip is dropped.
void Canvas::resize(int width, int height) {
    w_ = std::max(1, width);
    h_ = std::max(1, height);
    px_.assign(size_t(w_) * size_t(h_), 0xFF000000u);
    clip_.reset();
}

// The clip may reach past the canvas; the intersection keeps the callers' indices inside px_.
RectI Canvas::bounds() const {
    RectI full{0, 0, w_, h_};
    return clip_ ? full.intersect(*clip_) : full;
}

// Ignores the clip and replaces pixels, alpha included, instead of blending.
void Canvas::clear(Color c) {
    uint32_t v = (uint32_t(to8(c.a)) << 24) | (uint32_t(to8(c.r)) << 16) | (uint32_t(to8(c.g)) << 8) | to8(c.b);
    std::fill(px_.begin(), px_.end(), v);
}

void Canvas::setClip(std::optional<RectI> clip) { clip_ = clip; }

void Canvas::blend(int x, int y, Color c) {
    // Points outside are dropped here, so strokeCircle and line need no clipping of their own.
    if (!bounds().contains(x, y)) return;
    uint32_t& d = px_[size_t(y) * size_t(w_) + size_t(x)];
    d = over(d, to8(c.r), to8(c.g), to8(c.b), to8(c.a));
}

void Canvas::blendCoverage(int x, int y, const uint8_t* coverage, int count, Color c) {
    const RectI b = bounds();
    if (y < b.y || y >= b.y + b.h) return;
    // coverage[0] belongs to x even when x is cut off: with x = -3 and bounds from 0, reading
    // starts at coverage[3].
    const int from = std::max(x, b.x), to = std::min(x + count, b.x + b.w);
    const uint8_t cr = to8(c.r), cg = to8(c.g), cb = to8(c.b);
    uint32_t* row = &px_[size_t(y) * size_t(w_)];
    for (int xx = from; xx < to; ++xx)
        if (const uint8_t v = coverage[xx - x]) row[xx] = over(row[xx], cr, cg, cb, to8(c.a * float(v) / 255.0f));
}

void Canvas::fillRect(float x, float y, float w, float h, Color c) { fillRectGradient(x, y, w, h, c, c); }

void Canvas::fillRectGradient(float x, float y, float w, float h, Color top, Color bottom) {
    // Position and size are rounded apart, so a width of 10.4 is 10 pixels wherever it stands.
    RectI r{int(std::lround(x)), int(std::lround(y)), int(std::lround(w)), int(std::lround(h))};
    RectI b = bounds().intersect(r);
    if (b.empty()) return;
    for (int yy = b.y; yy < b.y + b.h; ++yy) {
        // Measured on the whole rectangle, not the clipped part, so clipping does not shift the
        // gradient: row 2 of 5 has t = 0.5. A single row takes the top colour and avoids a
        // division by zero.
        float t = r.h > 1 ? float(yy - r.y) / float(r.h - 1) : 0.0f;
        Color c = Color::lerp(top, bottom, t);
        uint8_t cr = to8(c.r), cg = to8(c.g), cb = to8(c.b), ca = to8(c.a);
        uint32_t* row = &px_[size_t(yy) * size_t(w_)];
        if (ca == 0) continue;
        if (ca == 255) {  // opaque: every pixel becomes the colour
            std::fill(row + b.x, row + b.x + b.w, over(0, cr, cg, cb, ca));
            continue;
        }
        for (int xx = b.x; xx < b.x + b.w; ++xx) row[xx] = over(row[xx], cr, cg, cb, ca);
    }
}

void Canvas::strokeRect(float x, float y, float w, float h, Color c, int t) {
    fillRect(x, y, w, float(t), c);
    fillRect(x, y + h - float(t), w, float(t), c);
    // The sides leave out the top and bottom bars, so a translucent colour is not blended twice in
    // the corners: a height of 10 with t = 1 gives sides of 8.
    fillRect(x, y + float(t), float(t), h - 2.0f * float(t), c);
    fillRect(x + w - float(t), y + float(t), float(t), h - 2.0f * float(t), c);
}

void Canvas::fillCircle(float cx, float cy, float r, Color c) {
    // Each row's span blended at once, clipped to the bounds (what blending pixel by pixel gives).
    const RectI b = bounds();
    const uint8_t cr = to8(c.r), cg = to8(c.g), cb = to8(c.b), ca = to8(c.a);
    int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
    for (int yy = std::max(y0, b.y); yy <= y1 && yy < b.y + b.h; ++yy) {
        // Taken at the row's centre. With cy = 5 and r = 2, row 3 has dy = -1.5 and dx about 1.32;
        // with cx = 5 that fills pixels 4 and 5.
        float dy = float(yy) + 0.5f - cy;
        float span = r * r - dy * dy;
        if (span < 0) continue;
        float dx = std::sqrt(span);
        const int x0 = std::max(int(std::lround(cx - dx)), b.x), x1 = std::min(int(std::lround(cx + dx)), b.x + b.w);
        uint32_t* row = &px_[size_t(yy) * size_t(w_)];
        for (int xx = x0; xx < x1; ++xx) row[xx] = over(row[xx], cr, cg, cb, ca);
    }
}

void Canvas::strokeCircle(float cx, float cy, float r, Color c) {
    // Close to one point per pixel of the outline: r = 10 gives 60 for a length of about 63.
    int steps = std::max(16, int(r * 6));
    for (int i = 0; i < steps; ++i) {
        float a = 2.0f * kPi * float(i) / float(steps);
        blend(int(std::lround(cx + r * std::cos(a))), int(std::lround(cy + r * std::sin(a))), c);
    }
}

void Canvas::line(float x0, float y0, float x1, float y1, Color c) {
    // The added 1 keeps each step under a pixel on both axes, so the line has no gaps, and avoids
    // a division by zero when both ends meet.
    int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps);
        blend(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), c);
    }
}

// src must hold sw * sh pixels in the canvas's own layout; alpha scales the alpha each of them
// has.
void Canvas::blit(const std::vector<uint32_t>& src, int sw, int sh, int x, int y, float alpha) {
    RectI b = bounds().intersect({x, y, sw, sh});
    for (int yy = b.y; yy < b.y + b.h; ++yy)
        for (int xx = b.x; xx < b.x + b.w; ++xx) {
            uint32_t s = src[size_t(yy - y) * size_t(sw) + size_t(xx - x)];
            uint8_t a = uint8_t(float(s >> 24) * std::clamp(alpha, 0.0f, 1.0f));
            uint32_t& d = px_[size_t(yy) * size_t(w_) + size_t(xx)];
            d = over(d, (s >> 16) & 0xFF, (s >> 8) & 0xFF, s & 0xFF, a);
        }
}

bool Canvas::savePng(const std::filesystem::path& path, int superSize, int shrink) const {
    // Shrinks first, then saves the smaller canvas with the same superSize.
    if (shrink > 1) return shrunk(shrink).savePng(path, superSize);
    std::string error;
    const bool ok = PngWriter::write(path, px_.data(), w_, h_, std::max(1, superSize), error);
    if (!ok) ELOG_ERROR("cannot write picture {}{}{}", path.string(), error.empty() ? "" : ": ", error);
    return ok;
}

// Averages k x k blocks into one pixel each. Columns and rows left over are dropped: a width of
// 101 with k = 2 gives 50. A side shorter than k still gives one pixel, from the last loop.
Canvas Canvas::shrunk(int by, std::vector<uint32_t> memory) const {
    const int k = std::max(1, by);
    // Every pixel is written below: what the memory held does not matter.
    Canvas out(std::max(1, w_ / k), std::max(1, h_ / k), std::move(memory));
    // Every block whole (k <= 16, so a channel's sum fits 16 bits): red and blue, then alpha
    // and green, summed two at a time in the halves of one word.
    if (k == 2 && w_ >= 2 && h_ >= 2) {  // half size, the gallery's: one loop the compiler widens
        constexpr uint32_t kPair = 0x00FF00FFu, kRound = 0x00020002u;
        for (int y = 0; y < out.h_; ++y) {
            const uint32_t* __restrict a = &px_[size_t(2 * y) * size_t(w_)];
            const uint32_t* __restrict b = a + w_;
            uint32_t* __restrict dst = &out.px_[size_t(y) * size_t(out.w_)];
            for (int x = 0; x < out.w_; ++x) {
                const uint32_t p0 = a[2 * x], p1 = a[2 * x + 1], p2 = b[2 * x], p3 = b[2 * x + 1];
                const uint32_t low = (p0 & kPair) + (p1 & kPair) + (p2 & kPair) + (p3 & kPair);
                const uint32_t high = ((p0 >> 8) & kPair) + ((p1 >> 8) & kPair) + ((p2 >> 8) & kPair) + ((p3 >> 8) & kPair);
                // Adding 2 before the shift rounds to nearest: 10, 11, 11, 11 sum to 43, and 45 >>
                // 2 is 11. The mask removes bits shifted down from the upper half.
                dst[x] = (((low + kRound) >> 2) & kPair) | ((((high + kRound) >> 2) & kPair) << 8);
            }
        }
        return out;
    }
    if (k <= 16 && w_ >= k && h_ >= k) {
        const uint32_t n = uint32_t(k) * uint32_t(k);
        // Rounds the mean to nearest: for k = 3, a sum of 41 gives (41 + 4) / 9 = 5 and 40 gives
        // 4.
        const uint32_t half = n / 2;
        // One sum per output column, so the source is read row by row in memory order.
        std::vector<uint32_t> low(size_t(out.w_)), high(size_t(out.w_));
        for (int y = 0; y < out.h_; ++y) {
            std::fill(low.begin(), low.end(), 0u);
            std::fill(high.begin(), high.end(), 0u);
            for (int yy = y * k; yy < (y + 1) * k; ++yy) {
                const uint32_t* row = &px_[size_t(yy) * size_t(w_)];
                for (int x = 0; x < out.w_; ++x)
                    for (int xx = 0; xx < k; ++xx) {
                        const uint32_t p = row[x * k + xx];
                        low[size_t(x)] += p & 0x00FF00FFu;
                        high[size_t(x)] += (p >> 8) & 0x00FF00FFu;
                    }
            }
            uint32_t* dst = &out.px_[size_t(y) * size_t(out.w_)];
            const auto put = [&](auto mean) {
                for (int x = 0; x < out.w_; ++x) {
                    const uint32_t l = low[size_t(x)], h = high[size_t(x)];
                    dst[x] = (mean(h >> 16) << 24) | (mean(l >> 16) << 16) | (mean(h & 0xFFFFu) << 8) | mean(l & 0xFFFFu);
                }
            };
            if (std::has_single_bit(n))  // k a power of two: a shift instead of a division
                put([half, shift = std::countr_zero(n)](uint32_t sum) { return (sum + half) >> shift; });
            else
                put([half, n](uint32_t sum) { return (sum + half) / n; });
        }
        return out;
    }
    // Reached when k is over 16 or a side is shorter than k. n counts the pixels really there: 3 x
    // 40 shrunk by 4 has blocks of 12.
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            // The mean of each k x k block (cut at the edges), channel by channel.
            uint32_t sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int yy = y * k; yy < std::min(h_, (y + 1) * k); ++yy)
                for (int xx = x * k; xx < std::min(w_, (x + 1) * k); ++xx, ++n) {
                    const uint32_t p = px_[size_t(yy) * size_t(w_) + size_t(xx)];
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
                }
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) v |= ((sum[c] + uint32_t(n) / 2) / uint32_t(std::max(1, n))) << (8 * c);
            out.px_[size_t(y) * size_t(out.w_) + size_t(x)] = v;
        }
    return out;
}

std::optional<Canvas> Canvas::loadPng(const std::filesystem::path& path) {
    if (!SdlLibrary::get()) return std::nullopt;  // logged
    SDL_Surface* raw = sdl().IMG_Load(path.c_str());
    if (!raw) return std::nullopt;
    // Brings any file format to the canvas's pixel layout, so rows can be copied as they are.
    SDL_Surface* s = sdl().SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    sdl().SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Canvas c(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width needs, so each is found by
        // its own offset.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        std::copy(row, row + s->w, c.px_.begin() + std::ptrdiff_t(size_t(y) * size_t(s->w)));
    }
    sdl().SDL_FreeSurface(s);
    return c;
}

}  // namespace engine::draw
