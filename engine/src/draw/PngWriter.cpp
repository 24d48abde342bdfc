#include "PngWriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::draw {

namespace {

constexpr size_t kPixelBytes = 4;
// Longer rows could overflow the 32-bit sums; libpng chooses their filters itself.
constexpr size_t kMaxChosenRowBytes = size_t(1) << 24;
constexpr int kFilterFlags[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};

// A filtered byte's weight in the choice: its magnitude read as a signed byte. Bytes and 16-bit
// differences throughout, so the compiler works on 16 or 8 of them at once.
inline uint8_t weight(uint8_t v) { return std::min(v, uint8_t(-v)); }

inline uint8_t paeth(int16_t a, int16_t b, int16_t c) {
    const int16_t p = int16_t(b - c), q = int16_t(a - c);
    const int16_t pa = int16_t(p < 0 ? -p : p), pb = int16_t(q < 0 ? -q : q);
    const int16_t r = int16_t(p + q), pc = int16_t(r < 0 ? -r : r);
    const int16_t bc = pb <= pc ? b : c;
    return uint8_t(pa <= pb && pa <= pc ? a : bc);
}

// What libpng's error and warning hooks need; the error text is kept for the caller.
struct ErrorSink {
    std::string* error;
};

void onError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    *sink->error = message ? message : "libpng error";
    std::longjmp(png_jmpbuf(png), 1);
}

void onWarning(png_structp, png_const_charp) {}

// The frame, its output size and the two row buffers: plain data only, since libpng's errors
// jump back over writeRows.
struct Rows {
    const uint32_t* pixels;
    int width, scale;
    png_uint_32 outWidth, outHeight;
    uint8_t* row;
    uint8_t* prev;
    size_t bytes;
};

// One output row: each pixel's red, green, blue and an opaque alpha, `scale` times over.
void expand(const Rows& r, png_uint_32 y, uint8_t* __restrict out) {
    const uint32_t* __restrict src = r.pixels + size_t(y / png_uint_32(r.scale)) * size_t(r.width);
    const int width = r.width, scale = r.scale;
    if (scale == 1) {  // screenshots: one loop the compiler widens
        for (int x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            out[4 * x] = uint8_t(p >> 16);
            out[4 * x + 1] = uint8_t(p >> 8);
            out[4 * x + 2] = uint8_t(p);
            out[4 * x + 3] = 0xFF;
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const uint32_t p = src[x];
        const uint8_t rgba[kPixelBytes] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 0xFF};
        for (int k = 0; k < scale; ++k, out += kPixelBytes) std::memcpy(out, rgba, kPixelBytes);
    }
}

// Everything libpng may jump out of on an error; kept out of the function that catches the
// jump, so no local of that function is left undefined by it.
[[gnu::noinline]] void writeRows(png_structp png, png_infop info, std::FILE* file, Rows& r) {
    png_init_io(png, file);
    png_set_IHDR(png, info, r.outWidth, r.outHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng starts with all five filters (it keeps the row above for them), chooses the first
    // row's itself and narrows the choice for a single row or column; the rest are chosen here.
    const bool choose = r.outWidth > 1 && r.outHeight > 1 && r.bytes <= kMaxChosenRowBytes;
    for (png_uint_32 y = 0; y < r.outHeight; ++y) {
        expand(r, y, r.row);
        if (choose && y > 0)
            png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilterFlags[PngWriter::chooseFilter(r.row, r.prev, r.bytes)]);
        png_write_row(png, r.row);
        std::swap(r.row, r.prev);
    }
    png_write_end(png, nullptr);
}

bool writeOrCatch(png_structp png, png_infop info, std::FILE* file, Rows& r) {
    if (setjmp(png_jmpbuf(png))) return false;
    writeRows(png, info, file, r);
    return true;
}

}  // namespace

int PngWriter::chooseFilter(const uint8_t* row, const uint8_t* prev, size_t bytes) {
    uint32_t none = 0, sub = 0, up = 0, avg = 0, pae = 0;
    // The first pixel has nothing to its left: sub is none, Paeth is up.
    const size_t head = bytes < kPixelBytes ? bytes : kPixelBytes;
    for (size_t i = 0; i < head; ++i) {
        const uint8_t x = row[i], b = prev[i];
        none += weight(x);
        sub += weight(x);
        up += weight(uint8_t(x - b));
        avg += weight(uint8_t(x - (b >> 1)));
        pae += weight(uint8_t(x - b));
    }
    for (size_t i = head; i < bytes; ++i) {
        const uint8_t x = row[i], a = row[i - kPixelBytes], b = prev[i], c = prev[i - kPixelBytes];
        none += weight(x);
        sub += weight(uint8_t(x - a));
        up += weight(uint8_t(x - b));
        avg += weight(uint8_t(x - uint8_t((uint16_t(a) + uint16_t(b)) >> 1)));
        pae += weight(uint8_t(x - paeth(a, b, c)));
    }
    const uint32_t sums[] = {none, sub, up, avg, pae};
    int best = 0;
    for (int f = 1; f < 5; ++f)
        if (sums[f] < sums[best]) best = f;
    return best;
}

bool PngWriter::write(const std::filesystem::path& path, const uint32_t* pixels, int width, int height, int scale,
                      std::string& error) {
    if (width < 1 || height < 1 || scale < 1) {
        error = "no pixels";
        return false;
    }
    Rows r{pixels, width, scale, png_uint_32(width) * png_uint_32(scale), png_uint_32(height) * png_uint_32(scale),
           nullptr, nullptr, 0};
    r.bytes = size_t(r.outWidth) * kPixelBytes;
    std::vector<uint8_t> rowA(r.bytes), rowB(r.bytes);
    r.row = rowA.data();
    r.prev = rowB.data();

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    ErrorSink sink{&error};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && writeOrCatch(png, info, file, r);
    if (!info && error.empty()) error = "libpng cannot start";
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (std::fclose(file) != 0 && ok) {
        error = "cannot finish the file";
        ok = false;
    }
    return ok;
}

}  // namespace engine::draw
