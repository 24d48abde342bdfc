#pragma once
// Text rasterised with a Korean-capable TrueType font through SDL_ttf. The font file comes from
// the setting MORVANE_FONT (environment), else the first of the usual system locations.
#include "engine/draw/Canvas.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::draw {

class Font {
public:
    static Font& shared();
    // False when no font file could be opened; text then draws as hollow boxes.
    bool available();
    const std::string& file() const { return file_; }

    // Draws one line of UTF-8 text with its top-left corner at (x, y); returns its width in pixels.
    int drawLine(Canvas& c, const std::string& text, int x, int y, int size, Color top, Color bottom);
    // Width and height of a line in pixels.
    std::pair<int, int> measure(const std::string& text, int size);

    ~Font();

private:
    Font() = default;
    void* face(int size);
    struct Mask {
        int w = 0, h = 0;
        std::vector<uint8_t> alpha;
    };
    // A line and its size as a key, looked up without copying the text.
    using Key = std::pair<std::string, int>;
    using Probe = std::pair<std::string_view, int>;
    struct KeyLess {
        using is_transparent = void;
        static Probe probe(const Key& k) { return {k.first, k.second}; }
        static const Probe& probe(const Probe& p) { return p; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return probe(a) < probe(b);
        }
    };
    // Rendered lines, so a label drawn every frame is rasterised once; and measured lines.
    const Mask* mask(const std::string& text, int size);
    std::map<Key, Mask, KeyLess> masks_;
    std::map<Key, std::pair<int, int>, KeyLess> sizes_;
    bool tried_ = false;
    bool ok_ = false;
    std::string file_;
    std::map<int, void*> faces_;
};

}  // namespace engine::draw
