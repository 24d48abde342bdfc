/*
 * Reads the content sheets for the castle screen and holds the rules built on them: the table of
 * the four tabs, their effect texts, the conditions of a territory upgrade and the drawing of its
 * progress. Values are found by a row key, a base plus a level, and a missing or unreadable one
 * comes back as an empty optional after being logged, so callers skip what depends on it. The
 * functions keep no state of their own between calls; level, upgrade time and points are written
 * to the player record handed in.
 */
#include "territory/CastleRows.h"

#include "HubParts.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <charconv>
#include <cmath>

namespace territory::castle {

namespace {

constexpr std::string_view kKey = "idataindex";

engine::GameObject* at(engine::Transform* base, const char* path) {
    engine::Transform* t = base ? base->find(path) : nullptr;
    if (!t) ELOG_ERROR("content error: the castle screen finds no \"{}\" under \"{}\"", path, base ? base->gameObject()->name() : "");
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// An object without an animation is skipped silently; a missing object is logged by `at`.
void playUpgradeClip(engine::Transform* uiRoot) {
    if (engine::GameObject* clip = at(uiRoot, "Castle Upgrade"))
        if (auto* clips = clip->getComponent<engine::Animation>()) clips->play("Castle Upgrade");
}

// Stores the new row key as text, the form `playerRow` parses, and returns it for
// `grantTerritoryBuildPoints`. "Info" was hidden by the upgrade frame and is shown again here.
int64_t takeTerritoryLevel(shell::UserInfo& u, engine::Transform* screen, int64_t reached) {
    hub::setShown(at(screen, "Info"), true);
    const int64_t row = kTerritoryBase + reached;
    u.myTerritoryIndex = std::to_string(row);
    return row;
}

void grantTerritoryBuildPoints(shell::UserInfo& u, engine::Transform* screen, int64_t row) {
    using shell::ResourcesName;
    // Cleared even when the row grants no points, so the next `SetUpgradeState` hides the frame.
    u.territoryUpgradeTime = 0;
    if (const auto points = number("territory", row, "ibuildpoint")) {
        // The grant is added to the points held: 3 held and 5 granted give 8, shown as "x8".
        u.resourcesSet(ResourcesName::buildPoint, u.resourcesGet(ResourcesName::buildPoint) + static_cast<int>(*points));
        hub::setLabel(at(screen, "BuildPoint/PointLabel"), "x" + std::to_string(u.resourcesGet(ResourcesName::buildPoint)));
    }
}

// The silent test, false also without a store. A found position may be 0, hence the comparison
// with >= 0.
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
    // The store is used untested because `present` is false without one.
    return shell::AutoXmlParser::Instance->getAttributeFind(sheet, kKey, std::to_string(key), column);
}

// Empty for a missing row as well as for a text that is no whole number; the log tells the two
// apart.
std::optional<int64_t> number(std::string_view sheet, int64_t key, std::string_view column) {
    const auto text = cell(sheet, key, column);
    if (!text) return std::nullopt;
    const auto n = engine::text::parseInt64(*text);
    if (!n) ELOG_ERROR("content error: sheet \"{}\" row \"{}\" column \"{}\" holds \"{}\", not a number", sheet, key, column, *text);
    return n;
}

// Turns a rate into the percentage shown: "1.105" gives about 11.5 and is cut to 11. A final "%"
// is dropped without changing the scale, and negative results are cut toward zero, so "0.485"
// gives -50.
std::optional<int> percentOf(std::string_view text) {
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    float x = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    // The whole text must be consumed, so trailing characters are refused. Infinity and NaN need
    // their own test because `from_chars` accepts them.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) return std::nullopt;
    const float shown = (x - 0.99f) * 100.0f;
    // Converting a float beyond the range of int is undefined, so large values are refused before
    // the cast.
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

// The player's territory is kept as a text holding the full row key, not the bare level. No
// player, no text and an unreadable text all give an empty result.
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

// Built once and shared. The order must match the letters, since `Castle` picks tabs by position
// and cap fields by letter.
const std::array<Tab, 4>& tabs() {
    static const std::array<Tab, 4> kTabs{{
        {'A', &shell::UserInfo::fieldLevel, "ifieldlvlimit", "fieldbuild", kFieldBase, "병기코스트 ", "▶병기코스트 "},
        {'B', &shell::UserInfo::castleGateLevel, "icastlegatelvlimit", "castlegatebuild", kGateBase, "내구도 ", "▶내구도"},
        {'C', &shell::UserInfo::rampartLevel, "irampartlvlimit", "rampartbuild", kRampartBase, "공격", "▶공격"},
        {'D', &shell::UserInfo::mineLevel, "iminelvlimit", "minebuild", kMineBase, "광산 ", "▶광산 "},
    }};
    return kTabs;
}

// An empty result tells the caller to leave the label alone.
std::optional<std::string> tabEffect(const Tab& tab, int64_t key, const char* head) {
    using hub::inCode;
    auto n = [](int64_t v) { return std::to_string(v); };
    switch (tab.letter) {
        case 'A':
            if (auto v = number(tab.sheet, key, "icastleweaponcost")) return inCode(head) + n(*v);
            return std::nullopt;
        case 'B':
            if (auto v = number(tab.sheet, key, "icastlehp")) return inCode(head) + n(*v);
            return std::nullopt;
        case 'C': {
            auto att = percent(tab.sheet, key, "pattbuff");
            auto def = percent(tab.sheet, key, "pdefbuff");
            // Attack and defence share one text, so either one missing drops both.
            if (!att || !def) return std::nullopt;
            return inCode(head) + n(*att) + inCode("%,방어") + n(*def) + "%";
        }
        default: {
            // Tab D sets the mines owned against the row's limit: 3 mines and a limit of 5 end in
            // "3/5". Without a player the count is 0.
            const auto* u = shell::UserData::userInfo.get();
            if (auto v = number(tab.sheet, key, "imineex"))
                return inCode(head) + n(u ? static_cast<int64_t>(u->mineList.size()) : 0) + "/" + n(*v);
            return std::nullopt;
        }
    }
}

// Returns the message of the first condition not met, in the order territory, fame, plunders,
// honour, gold, or null when all hold. A value that cannot be read counts as not met.
const char* upgradeError(const shell::UserInfo& u, int territory, std::string fameText, std::string plunderText, int64_t row) {
    if (territory <= 2) return kTooEarly;
    const auto fame = engine::text::parseInt64(fameText);
    if (!fame || u.fameRatings < *fame) return kPoorFame;
    const std::string times = hub::inCode("회");
    // The label's suffix has to go before parsing. Its length is taken in bytes from the same
    // `inCode` text the label was written with.
    if (!times.empty() && plunderText.size() >= times.size() && plunderText.ends_with(times))
        plunderText.resize(plunderText.size() - times.size());
    const auto plunders = engine::text::parseInt64(plunderText);
    if (!plunders || u.plunderCount < *plunders) return kPoorPlunder;
    const auto honour = number("territory", row, "ifamepoint");
    if (!honour || u.resourcesGet(shell::ResourcesName::famePoind) < *honour) return kPoorHonour;
    const auto gold = number("territory", row, "igolduseup");
    if (!gold || u.resourcesGet(shell::ResourcesName::gold) < *gold) return kPoorGold;
    return nullptr;
}

// Expects an elapsed time of 0 or more, as `SetUpgradeState` passes it.
void drawUpgradeFrame(engine::Transform* frame, int64_t elapsed, int64_t full) {
    if (!frame) return;
    auto at = [frame](const char* path) {
        engine::Transform* t = frame->find(path);
        if (!t) ELOG_ERROR("content error: the upgrade frame has no \"{}\"", path);
        return t ? t->gameObject() : nullptr;
    };
    auto text = [&](const char* path, const std::string& value) {
        engine::GameObject* go = at(path);
        if (go) go->setActive(true);
        if (auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr) label->setText(value);
    };
    auto fill = [&](float amount) {
        engine::GameObject* go = at("Up_Bar");
        if (auto* sprite = go ? go->getComponent<engine::ui::Sprite>() : nullptr) sprite->setFillAmount(amount);
    };
    const bool running = elapsed < full;
    if (engine::GameObject* done = at("Button_Complite")) done->setActive(!running);
    if (running) {
        text("TextLabel", hub::inCode("업그레이드 중..."));
        // Whole minutes, rounded down: one and a half left show 1, and the last minute shows 0
        // while the upgrade still runs.
        text("TimeLabel", std::to_string((full - elapsed) / kMinute) + hub::inCode("분"));
        // No division by zero: in this branch `full` is greater than an elapsed time that is at
        // least 0.
        fill(static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(full)));
    } else {
        text("TextLabel", hub::inCode("업그레이드 완료"));
        text("TimeLabel", hub::inCode("0분"));
        fill(1);
    }
}

void restartEffect(engine::GameObject* go) {
    if (!go) return;
    go->setActive(true);
    if (auto* clips = go->getComponent<engine::Animation>()) {
        // Stopped first so that a clip still playing from an earlier level up begins anew.
        clips->stop();
        clips->play();
    }
}

// Takes a whole number or a text holding one. A fraction, a boolean or null gives an empty result,
// like a missing key.
std::optional<int64_t> answerNumber(const engine::Json& answer, const char* key) {
    if (!answer.is_object() || !answer.contains(key)) return std::nullopt;
    const engine::Json& v = answer[key];
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) return engine::text::parseInt64(v.get<std::string>());
    return std::nullopt;
}

}  // namespace territory::castle
