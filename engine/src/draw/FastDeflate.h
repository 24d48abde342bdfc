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
    // A stream appended to `out` piece by piece: the header now, the blocks as their tokens
    // fill, the last block and the checksum at `finish`. A run that goes on from one piece into
    // the next stays one match.
    explicit FastDeflate(std::vector<uint8_t>& out);
    FastDeflate(const FastDeflate&) = delete;
    FastDeflate& operator=(const FastDeflate&) = delete;
    void add(const uint8_t* data, size_t size);
    void finish();

    // Appends the zlib stream of `size` bytes at `data` to `out`.
    static void compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

private:
    std::vector<uint8_t>& out_;
    std::vector<uint16_t> tokens_;  // of the block being filled
    uint64_t bitBuffer_ = 0;
    int bitCount_ = 0;
    uint32_t check_ = 1;  // Adler-32 of the bytes so far
    int last_ = -1;       // the last byte so far, -1 before the first
};

}  // namespace engine::draw
