#include "CastleRows.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <charconv>
#include <cmath>

namespace territory::castle {

namespace {

constexpr std::string_view kKey = "idataindex";

}  // namespace

bool hasRow(std::string_view sheet, int64_t key) {
    auto* store = shell::AutoXmlParser::Instance.get();
    return store && store->sheetAttributeFind(sheet, kKey, std::to_string(key)) >= 0;
}

bool present(std::string_view sheet, int64_t key) {
    if (hasRow(sheet, key)) return true;
    ELOG_ERROR("content error: sheet \"{}\" has no row \"{}\"", sheet, key);
    return false;
}

std::optional<std::string> cell(std::string_view sheet, int64_t key, std::string_view column) {
    if (!present(sheet, key)) return std::nullopt;
    return shell::AutoXmlParser::Instance->getAttributeFind(sheet, kKey, std::to_string(key), column);
}

std::optional<int64_t> number(std::string_view sheet, int64_t key, std::string_view column) {
    const auto text = cell(sheet, key, column);
    if (!text) return std::nullopt;
    const auto n = engine::text::parseInt64(*text);
    if (!n) ELOG_ERROR("content error: sheet \"{}\" row \"{}\" column \"{}\" holds \"{}\", not a number", sheet, key, column, *text);
    return n;
}

std::optional<int> percentOf(std::string_view text) {
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    float x = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) return std::nullopt;
    const float shown = (x - 0.99f) * 100.0f;
    if (std::fabs(shown) > 1e9f) return std::nullopt;
    return static_cast<int>(std::trunc(shown));
}

std::optional<int> percent(std::string_view sheet, int64_t key, std::string_view column) {
    const auto text = cell(sheet, key, column);
    if (!text) return std::nullopt;
    const auto p = percentOf(*text);
    if (!p) ELOG_ERROR("content error: sheet \"{}\" row \"{}\" column \"{}\" holds \"{}\", not a rate", sheet, key, column, *text);
    return p;
}

std::optional<int64_t> playerRow() {
    auto* user = shell::UserData::userInfo.get();
    if (!user || !user->myTerritoryIndex) {
        ELOG_ERROR("castle: no player territory");
        return std::nullopt;
    }
    const auto row = engine::text::parseInt64(*user->myTerritoryIndex);
    if (!row) ELOG_ERROR("castle: the player's territory \"{}\" is not a number", *user->myTerritoryIndex);
    return row;
}

}  // namespace territory::castle
