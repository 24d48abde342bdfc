#pragma once
// A frame's pixels written as a PNG file (8-bit RGBA, opaque) through libpng, row by row
// straight from the frame. libpng filters each row adaptively: of its five filters it keeps the
// one whose bytes, read as signed, sum smallest in magnitude (the first on a tie), working them
// all out byte by byte. The choice is made here instead, all five sums in one pass, and libpng
// is told the filter of each row: the file is the same, byte for byte, in a fraction of the time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::draw {

class PngWriter {
public:
    // Writes `width` x `height` pixels of 0xAARRGGBB (row 0 at the top), each one as a
    // `scale` x `scale` block, alpha taken as opaque. False on failure, with `error` set.
    static bool write(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int scale,
                      std::string& error);
    // libpng's adaptive choice for one row of RGBA bytes below `prev`: 0 none, 1 sub, 2 up,
    // 3 average, 4 Paeth.
    static int chooseFilter(const uint8_t* row, const uint8_t* prev, size_t bytes);
};

}  // namespace engine::draw
