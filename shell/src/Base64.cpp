/*
 * Turns bytes into padded Base64 text and back, three bytes to four characters. Decoding is
 * strict: the length must be a multiple of four, spaces and line breaks are refused, and padding
 * may stand only at the end of the last group. A refused text gives nullopt, with a reason if the
 * caller passed a string for it.
 */
#include "shell/Base64.h"

#include <array>
#include <cstdint>

namespace shell {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// All 256 byte values have an entry, so any character can index the table after its cast to
// unsigned char; -1 marks those outside the alphabet.
constexpr std::array<int8_t, 256> reverseAlphabet() {
    std::array<int8_t, 256> out{};
    for (auto& v : out) v = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i) out[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return out;
}
constexpr auto kReverse = reverseAlphabet();

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Appends the bytes of one group of four characters; false (with the reason) when it is not Base64.
bool decodeGroup(std::string_view group, bool last, std::string& out, std::string* error) {
    int pad = 0;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        char c = group[i];
        if (c == '=') {
            // One character carries six bits, less than a byte, so a group needs at least two
            // before its padding.
            if (!last || i < 2) return fail(error, "padding before the end");
            ++pad;
            bits <<= 6;
            continue;
        }
        if (pad > 0) return fail(error, "a character after the padding");
        int v = kReverse[static_cast<unsigned char>(c)];
        if (v < 0) return fail(error, "a character outside the Base64 alphabet");
        bits = (bits << 6) | static_cast<uint32_t>(v);
    }
    // "TWE=" gives the values 19, 22, 4 and one pad, so the bytes 0x4D and 0x61 come out and the
    // third is dropped.
    out.push_back(static_cast<char>((bits >> 16) & 0xFF));
    if (pad < 2) out.push_back(static_cast<char>((bits >> 8) & 0xFF));
    if (pad < 1) out.push_back(static_cast<char>(bits & 0xFF));
    return true;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t bits = 0;
        for (size_t k = 0; k < 3; ++k)
            bits = (bits << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        out.push_back(kAlphabet[(bits >> 18) & 63]);
        out.push_back(kAlphabet[(bits >> 12) & 63]);
        out.push_back(n > 1 ? kAlphabet[(bits >> 6) & 63] : '=');
        out.push_back(n > 2 ? kAlphabet[bits & 63] : '=');
    }
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text, std::string* error) {
    // Empty text passes this check and decodes to an empty string, not to nullopt.
    if (text.size() % 4 != 0) {
        fail(error, "a length of " + std::to_string(text.size()) + " characters is not a multiple of four");
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
        if (!decodeGroup(text.substr(i, 4), i + 4 == text.size(), out, error)) return std::nullopt;
    return out;
}

}  // namespace shell
