#include "FastDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine::draw {

namespace {

constexpr int kLitLenSymbols = 286;  // 0..255 literals, 256 the block's end, 257..285 lengths
constexpr int kEndOfBlock = 256;
constexpr int kCodeLengthSymbols = 19;
constexpr int kMaxBits = 15;
constexpr int kMaxCodeLengthBits = 7;
constexpr size_t kMinRun = 3, kMaxRun = 258;
constexpr size_t kBlockTokens = size_t(1) << 16;
// A token is a literal byte (0..255) or a match of kMatch + its length.
constexpr uint16_t kMatch = 256;

struct LengthCode {
    uint16_t symbol = 0;
    uint8_t extraBits = 0;
    uint8_t extra = 0;
};

// Match lengths 3..258 as their symbol and extra bits (RFC 1951, 3.2.5).
constexpr std::array<LengthCode, kMaxRun + 1> makeLengthCodes() {
    constexpr int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int extraBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<LengthCode, kMaxRun + 1> codes{};
    for (int length = int(kMinRun); length <= int(kMaxRun); ++length) {
        int s = 28;
        while (base[s] > length) --s;
        codes[size_t(length)] = {uint16_t(257 + s), uint8_t(extraBits[s]), uint8_t(length - base[s])};
    }
    return codes;
}
constexpr auto kLengthCodes = makeLengthCodes();

// The order in which a block's header gives the code-length code's lengths.
constexpr int kCodeLengthOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Writes bits into the stream's buffer and count, first bit lowest, for as long as it lives.
class BitWriter {
public:
    BitWriter(std::vector<uint8_t>& out, uint64_t& buffer, int& filled) : out_(out), buffer_(buffer), filled_(filled) {}
    // Up to 32 bits, first bit lowest.
    void put(uint32_t bits, int count) {
        buffer_ |= uint64_t(bits) << filled_;
        filled_ += count;
        if (filled_ < 32) return;
        const uint8_t b[4] = {uint8_t(buffer_), uint8_t(buffer_ >> 8), uint8_t(buffer_ >> 16), uint8_t(buffer_ >> 24)};
        out_.insert(out_.end(), b, b + 4);
        buffer_ >>= 32;
        filled_ -= 32;
    }
    // Pads the last byte with zero bits.
    void finish() {
        for (; filled_ > 0; filled_ -= 8, buffer_ >>= 8) out_.push_back(uint8_t(buffer_));
        filled_ = 0;
        buffer_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t& buffer_;
    int& filled_;
};

// Huffman code lengths of the used symbols (two at least), the two lightest merged first and
// ties taken in symbol order. Returns the longest.
int buildLengths(const uint32_t* freq, int n, uint8_t* lengths) {
    struct Node {
        uint64_t weight;
        int left, right;  // children, or -1 and the symbol for a leaf
    };
    std::vector<Node> nodes;
    for (int s = 0; s < n; ++s)
        if (freq[s]) nodes.push_back({freq[s], -1, s});
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.weight < b.weight; });
    const size_t leaves = nodes.size();
    size_t nextLeaf = 0, nextInner = leaves;
    auto lightest = [&] {
        const bool leaf = nextLeaf < leaves && (nextInner >= nodes.size() || nodes[nextLeaf].weight <= nodes[nextInner].weight);
        return int(leaf ? nextLeaf++ : nextInner++);
    };
    for (size_t merges = 1; merges < leaves; ++merges) {
        const int a = lightest(), b = lightest();
        nodes.push_back({nodes[size_t(a)].weight + nodes[size_t(b)].weight, a, b});
    }
    std::fill(lengths, lengths + n, uint8_t(0));
    int longest = 0;
    std::vector<std::pair<int, int>> stack{{int(nodes.size()) - 1, 0}};
    while (!stack.empty()) {
        const auto [at, depth] = stack.back();
        stack.pop_back();
        const Node& node = nodes[size_t(at)];
        if (node.left < 0) {
            lengths[node.right] = uint8_t(depth);
            longest = std::max(longest, depth);
            continue;
        }
        stack.push_back({node.left, depth + 1});
        stack.push_back({node.right, depth + 1});
    }
    return longest;
}

// Code lengths of at most `maxBits`: frequencies are flattened until the tree is short enough.
void limitedLengths(const uint32_t* freq, int n, int maxBits, uint8_t* lengths) {
    std::vector<uint32_t> f(freq, freq + n);
    while (buildLengths(f.data(), n, lengths) > maxBits)
        for (auto& x : f) x = x ? (x + 1) / 2 : 0;
}

// The canonical codes of these lengths, bit-reversed for writing first bit lowest.
void canonicalCodes(const uint8_t* lengths, int n, uint16_t* codes) {
    int count[kMaxBits + 1] = {};
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    count[0] = 0;
    int next[kMaxBits + 1] = {};
    for (int bits = 1, code = 0; bits <= kMaxBits; ++bits) next[bits] = code = (code + count[bits - 1]) << 1;
    for (int s = 0; s < n; ++s) {
        if (!lengths[s]) continue;
        const int len = lengths[s];
        uint32_t v = uint32_t(next[len]++), reversed = 0;
        for (int b = 0; b < len; ++b, v >>= 1) reversed = (reversed << 1) | (v & 1);
        codes[s] = uint16_t(reversed);
    }
}

// One symbol of the code-length sequence: 0..15 a length, 17 and 18 a run of zeros.
struct LengthStep {
    uint8_t symbol, extra;
};

// The lengths as code-length symbols, runs of zeros shortened.
std::vector<LengthStep> lengthSteps(const uint8_t* lengths, int n) {
    std::vector<LengthStep> steps;
    for (int i = 0; i < n;) {
        int run = 1;
        while (lengths[i] == 0 && i + run < n && lengths[i + run] == 0 && run < 138) ++run;
        if (lengths[i] == 0 && run >= 11) {
            steps.push_back({18, uint8_t(run - 11)});
        } else if (lengths[i] == 0 && run >= 3) {
            steps.push_back({17, uint8_t(run - 3)});
        } else {
            steps.push_back({lengths[i], 0});
            run = 1;
        }
        i += run;
    }
    return steps;
}

// One block with its own codes: the header, the code lengths, the tokens and the block's end.
void writeBlock(BitWriter& bits, const std::vector<uint16_t>& tokens, bool last) {
    uint32_t freq[kLitLenSymbols] = {};
    for (const uint16_t t : tokens) ++freq[t < kMatch ? t : kLengthCodes[t - kMatch].symbol];
    freq[kEndOfBlock] = 1;
    if (tokens.empty()) freq[0] = 1;  // two symbols at least, so the code is complete
    uint8_t litLen[kLitLenSymbols];
    limitedLengths(freq, kLitLenSymbols, kMaxBits, litLen);
    int litCount = kLitLenSymbols;
    while (litCount > 257 && litLen[litCount - 1] == 0) --litCount;
    // Every match is one byte back: distance code 0, one bit; code 1 completes the code.
    constexpr int kDistCount = 2;
    uint8_t all[kLitLenSymbols + kDistCount];
    std::copy(litLen, litLen + litCount, all);
    all[litCount] = 1;
    all[litCount + 1] = 1;
    const auto steps = lengthSteps(all, litCount + kDistCount);

    uint32_t stepFreq[kCodeLengthSymbols] = {};
    for (const auto& s : steps) ++stepFreq[s.symbol];
    if (std::count_if(stepFreq, stepFreq + kCodeLengthSymbols, [](uint32_t f) { return f > 0; }) < 2)
        ++stepFreq[stepFreq[0] ? 1 : 0];
    uint8_t stepLen[kCodeLengthSymbols];
    limitedLengths(stepFreq, kCodeLengthSymbols, kMaxCodeLengthBits, stepLen);
    uint16_t stepCode[kCodeLengthSymbols] = {};
    canonicalCodes(stepLen, kCodeLengthSymbols, stepCode);
    int stepCount = kCodeLengthSymbols;
    while (stepCount > 4 && stepLen[kCodeLengthOrder[stepCount - 1]] == 0) --stepCount;

    bits.put(last ? 1 : 0, 1);
    bits.put(2, 2);  // Huffman codes of its own
    bits.put(uint32_t(litCount - 257), 5);
    bits.put(uint32_t(kDistCount - 1), 5);
    bits.put(uint32_t(stepCount - 4), 4);
    for (int i = 0; i < stepCount; ++i) bits.put(stepLen[kCodeLengthOrder[i]], 3);
    for (const auto& s : steps) {
        bits.put(stepCode[s.symbol], stepLen[s.symbol]);
        if (s.symbol == 17) bits.put(s.extra, 3);
        if (s.symbol == 18) bits.put(s.extra, 7);
    }
    uint16_t litCode[kLitLenSymbols] = {};
    canonicalCodes(litLen, kLitLenSymbols, litCode);
    for (const uint16_t t : tokens) {
        if (t < kMatch) {
            bits.put(litCode[t], litLen[t]);
            continue;
        }
        const LengthCode& c = kLengthCodes[t - kMatch];
        bits.put(litCode[c.symbol], litLen[c.symbol]);
        if (c.extraBits) bits.put(c.extra, c.extraBits);
        bits.put(0, 1);  // distance code 0: one byte back
    }
    bits.put(litCode[kEndOfBlock], litLen[kEndOfBlock]);
}

// How many bytes from `at` on equal `v`, at most kMaxRun.
size_t runOf(const uint8_t* data, size_t at, size_t size, uint8_t v) {
    const size_t end = std::min(size, at + kMaxRun);
    const uint64_t pattern = 0x0101010101010101ull * v;
    size_t k = at;
    for (; k + 8 <= end; k += 8) {
        uint64_t word;
        std::memcpy(&word, data + k, 8);
        if (const uint64_t differ = word ^ pattern) return k + size_t(__builtin_ctzll(differ) >> 3) - at;
    }
    while (k < end && data[k] == v) ++k;
    return k - at;
}

}  // namespace

FastDeflate::FastDeflate(std::vector<uint8_t>& out) : out_(out) {
    out_.push_back(0x78);  // deflate, 32 KiB window
    out_.push_back(0x01);  // the fastest level; the header's check
    tokens_.reserve(kBlockTokens);
}

void FastDeflate::add(const uint8_t* data, size_t size) {
    if (size == 0) return;
    check_ = libdeflate_adler32(check_, data, size);
    size_t i = 0;
    // A run of the last byte going on: a match straight away.
    if (last_ >= 0) {
        const size_t run = runOf(data, 0, size, uint8_t(last_));
        if (run >= kMinRun) {
            tokens_.push_back(uint16_t(kMatch + run));
            i = run;
        }
    }
    BitWriter bits(out_, bitBuffer_, bitCount_);
    while (i < size) {
        const uint8_t v = data[i++];
        tokens_.push_back(v);
        const size_t run = runOf(data, i, size, v);
        if (run >= kMinRun) {
            tokens_.push_back(uint16_t(kMatch + run));
            i += run;
        }
        if (tokens_.size() + 2 > kBlockTokens) {
            writeBlock(bits, tokens_, false);
            tokens_.clear();
        }
    }
    last_ = data[size - 1];
}

void FastDeflate::finish() {
    BitWriter bits(out_, bitBuffer_, bitCount_);
    writeBlock(bits, tokens_, true);
    tokens_.clear();
    bits.finish();
    const uint8_t tail[4] = {uint8_t(check_ >> 24), uint8_t(check_ >> 16), uint8_t(check_ >> 8), uint8_t(check_)};
    out_.insert(out_.end(), tail, tail + 4);
}

void FastDeflate::compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    FastDeflate stream(out);
    stream.add(data, size);
    stream.finish();
}

}  // namespace engine::draw
