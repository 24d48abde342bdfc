#include "PngWriter.h"

#include "FastDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::draw {

namespace {

constexpr size_t kPixelBytes = 4;
// Longer rows could overflow the 32-bit sums of the filter choice; they are left unfiltered.
constexpr size_t kMaxChosenRowBytes = size_t(1) << 24;
// A picture whose filtered rows pass this size is refused (a chunk's length is 31 bits, and no
// screenshot comes near).
constexpr size_t kMaxFilteredBytes = size_t(1) << 30;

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

// A pixel 0xAARRGGBB as the bytes red, green, blue and an opaque alpha, in one 32-bit store.
inline void putRgba(uint32_t p, uint8_t* out) {
    uint32_t v;
    if constexpr (std::endian::native == std::endian::little)
        v = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    else
        v = (p << 8) | 0xFFu;
    std::memcpy(out, &v, kPixelBytes);
}

// One output row: each pixel's red, green, blue and an opaque alpha, `scale` times over.
void expand(const uint32_t* __restrict src, int width, int scale, uint8_t* __restrict out) {
    if (scale == 1) {  // screenshots: one loop the compiler widens
        for (int x = 0; x < width; ++x) putRgba(src[x], out + kPixelBytes * size_t(x));
        return;
    }
    for (int x = 0; x < width; ++x)
        for (int k = 0; k < scale; ++k, out += kPixelBytes) putRgba(src[x], out);
}

// Writes the row filtered with `filter` to `out`. The first pixel has nothing to its left.
void applyFilter(int filter, const uint8_t* __restrict row, const uint8_t* __restrict prev, size_t bytes,
                 uint8_t* __restrict out) {
    const size_t head = std::min(bytes, kPixelBytes);
    switch (filter) {
        case 0:
            std::memcpy(out, row, bytes);
            return;
        case 1:
            std::memcpy(out, row, head);
            for (size_t i = head; i < bytes; ++i) out[i] = uint8_t(row[i] - row[i - kPixelBytes]);
            return;
        case 2:
            for (size_t i = 0; i < bytes; ++i) out[i] = uint8_t(row[i] - prev[i]);
            return;
        case 3:
            for (size_t i = 0; i < head; ++i) out[i] = uint8_t(row[i] - (prev[i] >> 1));
            for (size_t i = head; i < bytes; ++i)
                out[i] = uint8_t(row[i] - uint8_t((uint16_t(row[i - kPixelBytes]) + uint16_t(prev[i])) >> 1));
            return;
        default:
            for (size_t i = 0; i < head; ++i) out[i] = uint8_t(row[i] - prev[i]);
            for (size_t i = head; i < bytes; ++i)
                out[i] = uint8_t(row[i] - paeth(row[i - kPixelBytes], prev[i], prev[i - kPixelBytes]));
            return;
    }
}

// The work buffers of one thread, kept from picture to picture so their pages stay mapped.
struct Scratch {
    std::vector<uint8_t> row, prev, filtered, packed;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// Every row, its filter byte first, into the stream as it is made: one row's bytes at a time,
// so they are still in the cache when they are packed.
void filterRows(const uint32_t* pixels, int width, int height, int scale, size_t bytes, Scratch& s,
                FastDeflate& stream) {
    s.row.assign(bytes, 0);
    s.prev.assign(bytes, 0);
    s.filtered.resize(bytes + 1);
    uint8_t* out = s.filtered.data();
    const size_t outHeight = size_t(height) * size_t(scale);
    for (size_t y = 0; y < outHeight; ++y) {
        expand(pixels + (y / size_t(scale)) * size_t(width), width, scale, s.row.data());
        // A row like the one above: "up" leaves only zeros, and no other filter sums that low.
        if (y > 0 && std::memcmp(s.row.data(), s.prev.data(), bytes) == 0) {
            out[0] = 2;
            std::memset(out + 1, 0, bytes);
        } else {
            const int filter =
                bytes <= kMaxChosenRowBytes ? PngWriter::chooseFilter(s.row.data(), s.prev.data(), bytes) : 0;
            out[0] = uint8_t(filter);
            applyFilter(filter, s.row.data(), s.prev.data(), bytes, out + 1);
        }
        stream.add(out, bytes + 1);
        std::swap(s.row, s.prev);
    }
}

void putBigEndian(std::string& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// A chunk: its length, type and data, and the checksum of the type and data.
void putChunk(std::string& out, const char* type, const uint8_t* data, size_t size) {
    putBigEndian(out, uint32_t(size));
    const size_t start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
    putBigEndian(out, libdeflate_crc32(0, out.data() + start, size + 4));
}

bool writeWhole(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    std::FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) std::filesystem::rename(tmp, path, ec);
    if (!written || !closed || ec) {
        error = written && closed ? "cannot rename the file" : "cannot finish the file";
        std::filesystem::remove(tmp, ec);
        return false;
    }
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

bool PngWriter::encode(const uint32_t* pixels, int width, int height, int scale, std::string& out,
                       std::string& error) {
    if (width < 1 || height < 1 || scale < 1) {
        error = "no pixels";
        return false;
    }
    const uint64_t outWidth = uint64_t(width) * uint64_t(scale), outHeight = uint64_t(height) * uint64_t(scale);
    if (outWidth * kPixelBytes + 1 > kMaxFilteredBytes / outHeight) {
        error = "the picture is too large";
        return false;
    }
    Scratch& s = scratch();
    const size_t bytes = size_t(outWidth) * kPixelBytes;
    s.packed.clear();
    FastDeflate stream(s.packed);
    filterRows(pixels, width, height, scale, bytes, s, stream);
    stream.finish();
    const size_t packed = s.packed.size();
    // Signature, header (size, 8 bits per channel, RGBA, no interlacing), the data, the end.
    static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.clear();
    out.reserve(packed + 64);
    out.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    std::string header;
    putBigEndian(header, uint32_t(outWidth));
    putBigEndian(header, uint32_t(outHeight));
    header += std::string{char(8), char(6), char(0), char(0), char(0)};
    putChunk(out, "IHDR", reinterpret_cast<const uint8_t*>(header.data()), header.size());
    putChunk(out, "IDAT", s.packed.data(), packed);
    putChunk(out, "IEND", nullptr, 0);
    return true;
}

bool PngWriter::write(const std::filesystem::path& path, const uint32_t* pixels, int width, int height, int scale,
                      std::string& error) {
    thread_local std::string bytes;
    return encode(pixels, width, height, scale, bytes, error) && writeWhole(path, bytes, error);
}

}  // namespace engine::draw
