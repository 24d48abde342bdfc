#include "server/ServerSheets.h"

#include "server/Form.h"
#include "server/ServerErrors.h"

#include "shell/AutoXmlParser.h"

#include <fmt/format.h>

namespace server {

namespace {
const shell::AutoXmlParser& store() {
    const auto& parser = shell::AutoXmlParser::Instance;
    if (!parser || !parser->isInit) throw SheetError("the table store is not loaded");
    return *parser;
}

int number(const std::string& cell, const std::string& where) {
    int v = 0;
    if (!parseInt(cell, v))
        throw SheetError(cell.empty() ? "no " + where : fmt::format("{} is not a number: \"{}\"", where, cell));
    return v;
}
}  // namespace

int ServerSheets::intAt(const std::string& sheet, const std::string& column, int row) {
    return number(store().getXmlAttributeIndexItem(sheet, column, row),
                  fmt::format("sheet \"{}\" column \"{}\" row {}", sheet, column, row));
}

int ServerSheets::intWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                           const std::string& column) {
    return number(store().getAttributeFind(sheet, keyColumn, key, column),
                  fmt::format("sheet \"{}\" column \"{}\" where \"{}\" is \"{}\"", sheet, column, keyColumn, key));
}

std::vector<std::string> ServerSheets::column(const std::string& sheet, const std::string& column) {
    auto& data = store().xmlData;
    auto s = data.find(sheet);
    if (s != data.end())
        if (auto c = s->second.find(column); c != s->second.end()) return c->second;
    throw SheetError(fmt::format("no sheet \"{}\" column \"{}\"", sheet, column));
}

}  // namespace server
