#pragma once
// A zlib stream (RFC 1950 around RFC 1951) made for filtered picture rows: a screenshot's rows,
// once filtered, are mostly long runs of one byte (flat areas) between short stretches of small
// values (edges, text, gradients). Each run of three bytes or more becomes one match one byte
// back, every other byte a literal, and each block of tokens gets its own Huffman codes. No
// search for earlier repeats, so it makes a stream in one pass at memory speed; the files come
// out a little larger than a searching compressor's. The same input always gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::draw {

class FastDeflate {
public:
    // Appends the zlib stream of `size` bytes at `data` to `out`.
    static void compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
};

}  // namespace engine::draw
