/*
 * Measures and draws single lines of text with one font file, opened once per size. available()
 * starts the font library and picks the file on first use, and both measure and drawLine go
 * through it. drawLine asks mask for the text's coverage and hands it to the canvas row by row.
 * Sizes and masks are cached by text and size; without a font, boxes and estimated widths stand
 * in.
 */
#include "engine/draw/Font.h"

#include "engine/Log.h"

#include "SdlLibrary.h"

#include <cstdlib>
#include <filesystem>

namespace engine::draw {

namespace {
const char* kCandidates[] = {
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
}

Font& Font::shared() {
    static Font f;
    return f;
}

Font::~Font() {
    // Faces must be closed before TTF_Quit ends the library they belong to.
    for (auto& [size, f] : faces_) sdl().TTF_CloseFont(static_cast<TTF_Font*>(f));
    faces_.clear();
    if (ok_) sdl().TTF_Quit();
}

bool Font::available() {
    if (tried_) return ok_;
    tried_ = true;
    if (!SdlLibrary::get()) return false;  // logged
    if (sdl().TTF_Init() != 0) {
        ELOG_ERROR("font rendering is unavailable: {}", sdl().SDL_GetError());
        return false;
    }
    // Says that TTF_Init worked, which the destructor needs, even if no font is found below. That
    // is why measure and drawLine test file_ too.
    ok_ = true;
    if (const char* env = std::getenv("MORVANE_FONT"); env && *env) file_ = env;
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec))
        for (const char* c : kCandidates)
            if (std::filesystem::exists(c, ec)) {
                file_ = c;
                break;
            }
    // Opening size 16 proves the file is a usable font. Clearing the name on failure makes face
    // give null for sizes not yet open.
    if (file_.empty() || !face(16)) {
        ELOG_ERROR("no usable font found (set MORVANE_FONT); text is drawn as boxes");
        file_.clear();
        return false;
    }
    return true;
}

// The font keeps ownership of what it returns. Sizes under 4 share the face of 4, and a failed
// open is tried again at the next call.
void* Font::face(int size) {
    if (size < 4) size = 4;
    auto it = faces_.find(size);
    if (it != faces_.end()) return it->second;
    if (file_.empty()) return nullptr;
    TTF_Font* f = sdl().TTF_OpenFont(file_.c_str(), size);
    if (!f) return nullptr;
    faces_[size] = f;
    return f;
}

std::pair<int, int> Font::measure(const std::string& text, int size) {
    // Counts bytes, not characters: 2 bytes at size 16 give a width of 16.
    if (!available() || file_.empty()) return {int(text.size()) * size / 2, size};
    if (auto it = sizes_.find(Probe{text, size}); it != sizes_.end()) return it->second;
    if (sizes_.size() > 4096) sizes_.clear();
    int w = 0, h = 0;
    sdl().TTF_SizeUTF8(static_cast<TTF_Font*>(face(size)), text.c_str(), &w, &h);
    return sizes_.emplace(Key{text, size}, std::pair{w, h}).first->second;
}

int Font::drawLine(Canvas& c, const std::string& text, int x, int y, int size, Color top, Color bottom) {
    if (text.empty()) return 0;
    if (!available() || file_.empty()) {
        // No font: a hollow box per character keeps text visible and measurable.
        int cw = std::max(3, size / 2);
        // UTF-8 continuation bytes get no box but still take up room, as the width returned counts
        // bytes.
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) c.strokeRect(float(x) + float(i) * float(cw), float(y), float(cw - 1), float(size), top);
        return int(text.size()) * cw;
    }
    const Mask* m = mask(text, size);
    if (!m) return 0;
    for (int yy = 0; yy < m->h; ++yy) {
        // Runs over the mask's full height, so the last row gets the bottom colour.
        float t = m->h > 1 ? float(yy) / float(m->h - 1) : 0.0f;
        Color col = Color::lerp(top, bottom, t);
        c.blendCoverage(x, y + yy, &m->alpha[size_t(yy) * size_t(m->w)], m->w, col);
    }
    return m->w;
}

const Font::Mask* Font::mask(const std::string& text, int size) {
    auto it = masks_.find(Probe{text, size});
    if (it != masks_.end()) return &it->second;
    // Emptying the cache ends earlier masks, so a returned pointer is good only until the next
    // call.
    if (masks_.size() > 2048) masks_.clear();
    auto* f = static_cast<TTF_Font*>(face(size));
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* raw = sdl().TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!raw) return nullptr;
    SDL_Surface* s = sdl().SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    sdl().SDL_FreeSurface(raw);
    if (!s) return nullptr;
    Mask m;
    m.w = s->w;
    m.h = s->h;
    m.alpha.resize(size_t(m.w) * size_t(m.h));
    for (int yy = 0; yy < s->h; ++yy) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(yy) * size_t(s->pitch));
        // Only alpha is kept, so one mask serves all colours and gradients.
        for (int xx = 0; xx < s->w; ++xx) m.alpha[size_t(yy) * size_t(m.w) + size_t(xx)] = uint8_t(row[xx] >> 24);
    }
    sdl().SDL_FreeSurface(s);
    return &masks_.emplace(Key{text, size}, std::move(m)).first->second;
}}  // namespace engine::draw
