#include "server/ServerSheets.h"

#include "server/Form.h"
#include "server/ServerErrors.h"

#include <fmt/format.h>

namespace {
// Until the game's table store is reachable, lookups find nothing.
class NoSheets : public ServerSheets::Source {
public:
    std::string cell(const std::string&, const std::string&, int) override { return {}; }
    std::string find(const std::string&, const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::vector<std::string>> column(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

ServerSheets::Source* g_source = nullptr;

int number(const std::string& cell, const std::string& where) {
    int v = 0;
    if (!parseInt(cell, v))
        throw SheetError(cell.empty() ? "no " + where : fmt::format("{} is not a number: \"{}\"", where, cell));
    return v;
}
}  // namespace

void ServerSheets::setSource(Source* s) { g_source = s; }

ServerSheets::Source& ServerSheets::source() {
    static NoSheets none;
    return g_source ? *g_source : none;
}

int ServerSheets::intAt(const std::string& sheet, const std::string& column, int row) {
    return number(source().cell(sheet, column, row), fmt::format("sheet \"{}\" column \"{}\" row {}", sheet, column, row));
}

int ServerSheets::intWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                           const std::string& column) {
    return number(source().find(sheet, keyColumn, key, column),
                  fmt::format("sheet \"{}\" column \"{}\" where \"{}\" is \"{}\"", sheet, column, keyColumn, key));
}

std::vector<std::string> ServerSheets::column(const std::string& sheet, const std::string& column) {
    auto c = source().column(sheet, column);
    if (!c) throw SheetError(fmt::format("no sheet \"{}\" column \"{}\"", sheet, column));
    return std::move(*c);
}
