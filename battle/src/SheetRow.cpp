/*
 * Looks up one sheet row by its key when constructed and then reads that row's cells as text or
 * numbers. A failed read gives an empty optional and is logged with sheet, key and column.
 */
#include "battle/SheetRow.h"

#include "engine/Log.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"

#include <utility>

namespace battle {

SheetRow::SheetRow(std::string sheet, std::string keyColumn, std::string key)
    : sheet(std::move(sheet)), keyColumn(std::move(keyColumn)), key(std::move(key)) {
    auto* store = shell::AutoXmlParser::Instance.get();
    // The parameters have been moved from and hide the fields of the same name, hence the this->
    // here and in the log call.
    row = store ? store->sheetAttributeFind(this->sheet, this->keyColumn, this->key) : -1;
    if (row < 0)
        ELOG_ERROR("sheet \"{}\": no row with {} \"{}\"", this->sheet, this->keyColumn, this->key);
}

std::optional<std::string> SheetRow::text(std::string_view column) const {
    auto* store = shell::AutoXmlParser::Instance.get();
    // Silent for an absent row, because the constructor has already logged it.
    if (row < 0 || !store) return std::nullopt;
    const std::string& cell = store->getXmlAttributeIndexItem(sheet, column, row);
    if (cell.empty()) {
        fault(column, store->xmlSheetContainsAttribute(sheet, column) ? "is empty" : "is missing");
        return std::nullopt;
    }
    return cell;
}

std::optional<int> SheetRow::toInt(std::string_view column) const {
    auto cell = text(column);
    if (!cell) return std::nullopt;
    auto v = shell::CellNumber::toInt(*cell);
    // text has reported a missing or empty cell by now, so only unreadable content is logged here.
    if (!v) fault(column, "is not a whole number");
    return v;
}

std::optional<float> SheetRow::toFloat(std::string_view column) const {
    auto cell = text(column);
    if (!cell) return std::nullopt;
    auto v = shell::CellNumber::toFloat(*cell);
    if (!v) fault(column, "is not a number");
    return v;
}

void SheetRow::fault(std::string_view column, std::string_view what) const {
    ELOG_ERROR("sheet \"{}\", {} \"{}\": column \"{}\" {}", sheet, keyColumn, key, column, what);
}

}  // namespace battle
