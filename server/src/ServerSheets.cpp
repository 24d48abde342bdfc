/*
 * Gives typed access to cells of the table store and turns unusable ones into a SheetError that
 * says where the cell is. The numeric lookups fetch the cell as text, build a description of its
 * place and pass both to parsed, which converts or throws. Callers therefore never get a default
 * number in place of a bad cell. textWhere and hasRow skip that conversion and leave an empty text
 * or a missing row for the caller to judge.
 */
#include "server/ServerSheets.h"

#include "server/Form.h"
#include "server/ServerErrors.h"

#include "shell/AutoXmlParser.h"

#include <fmt/format.h>

namespace server {

namespace {
// Checked again on each lookup, so a call made before the tables are loaded throws instead of
// reading through a null pointer.
const shell::AutoXmlParser& store() {
    const auto& parser = shell::AutoXmlParser::Instance;
    if (!parser || !parser->isInit) throw SheetError("the table store is not loaded");
    return *parser;
}

// The parse callable returns false to reject a cell. An empty cell then gives "no sheet ..." and
// any other gives "... is not a number" with the cell quoted, so a missing value can be told from
// a mistyped one.
template <class T, class Parse>
T parsed(const std::string& cell, const std::string& where, Parse parse) {
    T v{};
    if (!parse(cell, v))
        throw SheetError(cell.empty() ? "no " + where : fmt::format("{} is not a number: \"{}\"", where, cell));
    return v;
}

int number(const std::string& cell, const std::string& where) {
    return parsed<int>(cell, where, [](std::string_view t, int& v) { return parseInt(t, v); });
}

std::string whereText(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                      const std::string& column) {
    return fmt::format("sheet \"{}\" column \"{}\" where \"{}\" is \"{}\"", sheet, column, keyColumn, key);
}
}  // namespace

int ServerSheets::intAt(const std::string& sheet, const std::string& column, int row) {
    return number(store().getXmlAttributeIndexItem(sheet, column, row),
                  fmt::format("sheet \"{}\" column \"{}\" row {}", sheet, column, row));
}

int ServerSheets::intWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                           const std::string& column) {
    return number(store().getAttributeFind(sheet, keyColumn, key, column), whereText(sheet, keyColumn, key, column));
}

int64_t ServerSheets::int64Where(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                                 const std::string& column) {
    return parsed<int64_t>(store().getAttributeFind(sheet, keyColumn, key, column),
                           whereText(sheet, keyColumn, key, column),
                           [](std::string_view t, int64_t& v) { return parseInt64(t, v); });
}

float ServerSheets::floatWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                               const std::string& column) {
    return parsed<float>(store().getAttributeFind(sheet, keyColumn, key, column),
                         whereText(sheet, keyColumn, key, column),
                         [](std::string_view t, float& v) { return parseFloat(t, v); });
}

std::string ServerSheets::textWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                                   const std::string& column) {
    return store().getAttributeFind(sheet, keyColumn, key, column);
}

// The store answers with a row position, and a negative one means that no row matches; position 0
// is a valid hit.
bool ServerSheets::hasRow(const std::string& sheet, const std::string& keyColumn, const std::string& key) {
    return store().sheetAttributeFind(sheet, keyColumn, key) >= 0;
}

int ServerSheets::intCell(const std::string& cell, const std::string& where) { return number(cell, where); }

// Returns a copy of the whole column, so changing the result leaves the store alone. A missing
// sheet and a missing column throw the same error.
std::vector<std::string> ServerSheets::column(const std::string& sheet, const std::string& column) {
    auto& data = store().xmlData;
    auto s = data.find(sheet);
    if (s != data.end())
        if (auto c = s->second.find(column); c != s->second.end()) return c->second;
    throw SheetError(fmt::format("no sheet \"{}\" column \"{}\"", sheet, column));
}

}  // namespace server
