#pragma once
// Numbers read from sheet cells and other game texts. A cell is parsed each time it is used; an
// empty cell (a failed lookup), a text that is not a number or trailing characters give nullopt.
// Spaces around the number and a leading "+" are accepted. `eightDigits` writes the other way: the
// zero-padded eight-digit key that names models, skills and other sheet rows ("01011001").
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class CellNumber {
public:
    static std::optional<int> toInt(std::string_view text);
    static std::optional<float> toFloat(std::string_view text);
    static std::optional<double> toDouble(std::string_view text);
    static std::string eightDigits(int n);
};

}  // namespace shell
