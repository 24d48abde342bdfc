#pragma once
// A frame's pixels written as a PNG file (8-bit RGBA, opaque), written whole: into a temporary
// file beside the target, flushed, then renamed over it, so a reader never sees half a picture.
// Each row gets the filter whose bytes, read as signed, sum smallest in magnitude (the first on
// a tie; all five sums worked out in one pass), and the filtered rows are compressed at once
// (FastDeflate; libdeflate's checksums): the same pixels always give the same bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::draw {

class PngWriter {
public:
    // Writes `width` x `height` pixels of 0xAARRGGBB (row 0 at the top), each one as a
    // `scale` x `scale` block, alpha taken as opaque. False on failure, with `error` set; the
    // file is then untouched.
    static bool write(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int scale,
                      std::string& error);
    // The PNG file's bytes for the same pixels; false (with `error`) when they cannot be made.
    static bool encode(const uint32_t* pixels, int width, int height, int scale, std::string& out, std::string& error);
    // The filter for one row of RGBA bytes below `prev` (the first row: below a row of zeros):
    // 0 none, 1 sub, 2 up, 3 average, 4 Paeth.
    static int chooseFilter(const uint8_t* row, const uint8_t* prev, size_t bytes);
};

}  // namespace engine::draw
