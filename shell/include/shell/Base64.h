#pragma once
// Standard Base64 (the "+/" alphabet, "=" padding) of a byte string.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // The bytes, or nullopt with the reason in `error`: a length that is not a multiple of four,
    // a character outside the alphabet, or padding anywhere but at the end.
    static std::optional<std::string> decode(std::string_view text, std::string* error = nullptr);
};

}  // namespace shell
