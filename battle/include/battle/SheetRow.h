#pragma once
// One row of a sheet, found by a key column, for the battle's set-up reads. Every read is checked
// before use: a missing row, column or cell, or a number that cannot be read, is logged with the
// sheet, the key and the column, so the caller can skip that unit or slot and go on.
#include <optional>
#include <string>
#include <string_view>

namespace battle {

class SheetRow {
public:
    // The first row of `sheet` whose `keyColumn` cell is `key` (logged when there is none).
    SheetRow(std::string sheet, std::string keyColumn, std::string key);

    bool found() const { return row >= 0; }
    int index() const { return row; }
    // The cell; nullopt (logged) for a missing row, column or an empty cell.
    std::optional<std::string> text(std::string_view column) const;
    std::optional<int> toInt(std::string_view column) const;
    std::optional<float> toFloat(std::string_view column) const;

private:
    void fault(std::string_view column, std::string_view what) const;

    std::string sheet;
    std::string keyColumn;
    std::string key;
    int row = -1;
};

}  // namespace battle
