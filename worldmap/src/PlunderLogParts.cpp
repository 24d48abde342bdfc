/*
 * Fills one row of the defence log from a JSON record. SetPlunderLogInfo reads the needed values
 * through small tolerant readers, refuses the record before touching the row or its fields if one
 * of them is bad, then stores the values and draws them. The outcome part of the row depends on
 * whether the defence held and on the reward state. timeText turns the record's millisecond stamp
 * into Korean wall-clock text.
 */
#include "worldmap/PlunderLogParts.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

namespace worldmap {

namespace {

// Nine hours, 32400 seconds, added before the split into day and time, so the text shows Korean
// time whatever zone the device is set to.
constexpr int64_t kKoreaOffsetSeconds = 9 * 3600;

// A whole number given as a number or as its text.
std::optional<int64_t> wholeOf(const engine::Json& v) {
    // Only whole numbers pass; a fraction, a boolean or null falls through to an empty result,
    // which rejects the record.
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) return engine::text::parseInt64(v.get<std::string>());
    return std::nullopt;
}

// Takes a boolean or its text in any letter case, so "True" counts as true. A number such as 1
// gives no value.
std::optional<bool> flagOf(const engine::Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

// Null gives empty text and other values give their JSON form, so a missing "p_key" or "nickname"
// does not reject a record.
std::string textOf(const engine::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.is_null() ? std::string() : v.dump();
}

}  // namespace

void PlunderLogParts::describe(engine::TypeInfo<PlunderLogParts>& t) {
    t.base<engine::Behaviour>();
    t.method("onTouch", &PlunderLogParts::onTouch);
}

std::string PlunderLogParts::timeText(int64_t regDateMillis) {
    using namespace std::chrono;
    // Stamp 0 becomes 32400 seconds, which is 1 January 1970, 09:00, and the result is "1월 1일 9시
    // 0분 " with its trailing space. Numbers are not zero-padded; year and seconds are left out.
    const sys_seconds at{seconds(regDateMillis / 1000 + kKoreaOffsetSeconds)};
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    return std::to_string(static_cast<unsigned>(date.month())) + panel::text("월 ") + std::to_string(static_cast<unsigned>(date.day())) +
           panel::text("일 ") + std::to_string(time.hours().count()) + panel::text("시 ") +
           std::to_string(time.minutes().count()) + panel::text("분 ");
}

bool PlunderLogParts::SetPlunderLogInfo(const engine::Json& record) {
    static const engine::Json none;
    // A missing key, or a record that is no object, reads as null, so the readers below need no
    // separate check for absence.
    auto get = [&](const char* key) -> const engine::Json& { return record.is_object() && record.contains(key) ? record[key] : none; };
    const auto gold = wholeOf(get("gold"));
    const auto deposit = wholeOf(get("deposit"));
    const auto represent = wholeOf(get("representHero"));
    const auto received = wholeOf(get("receiveReward"));
    const auto success = flagOf(get("isSuccess"));
    const auto regDate = wholeOf(get("regDate"));
    const engine::Json& heroes = get("plundererHeros");
    // An empty array passes, since all_of is true for no elements; such a record is shown with its
    // hero slots hidden.
    const bool heroesOk = heroes.is_array() && std::all_of(heroes.begin(), heroes.end(), [](const engine::Json& h) { return h.is_number_integer(); });
    // The checks are finished before the first field is assigned, so a refused record leaves the
    // row and its fields as they were.
    if (!gold || !deposit || !represent || !received || !success || !regDate || !heroesOk) {
        ELOG_ERROR("defence log: a record without its keys or with a bad value cannot be shown: {}", record.dump());
        return false;
    }
    _strP_Key = textOf(get("p_key"));
    _strNickname = textOf(get("nickname"));
    _nGold = static_cast<int>(*gold);
    _nDeposit = static_cast<int>(*deposit);
    _nRepresentHero = static_cast<int>(*represent);
    _nReceiveReward = static_cast<int>(*received);
    _bSuccess = *success;
    _strRegDate = std::to_string(*regDate);
    _narrPlunderheros.clear();
    for (const auto& h : heroes) _narrPlunderheros.push_back(h.get<int>());

    engine::Transform* row = transform();
    // Hero numbers count from 0 and icon names from 1: hero 0 uses "Ranking_Chaicon1".
    panel::showSprite(row, "Character", "Ranking_Chaicon" + std::to_string(_nRepresentHero + 1));
    panel::setText(row, "Nickname", _strNickname);
    panel::setText(row, "TimeLabel", timeText(*regDate));
    engine::Transform* list = row->find("Heros");
    // Bounded by both kShownHeroes and the slots the row really has. With three heroes, slots 0 to
    // 2 are shown and later ones hidden; heroes beyond the last slot are stored but not drawn.
    for (int i = 0; list && i < kShownHeroes && i < list->childCount(); ++i) {
        engine::Transform* slot = list->child(i);
        const bool shown = i < static_cast<int>(_narrPlunderheros.size());
        slot->gameObject()->setActive(shown);
        if (shown) panel::showSprite(slot, "Sprite", "Ranking_Chaicon" + std::to_string(_narrPlunderheros[static_cast<size_t>(i)] + 1));
    }
    // A held defence shows the reward mark only when the reward state is exactly 1. With another
    // state it shows the deposit as a gain, so 500 reads "+500"; a failed defence shows the gold
    // as a loss, "-500".
    if (_bSuccess && _nReceiveReward == 1) {
        panel::setShown(row, "Reward", true);
    } else if (_bSuccess) {
        panel::setShown(row, "Coin", true);
        panel::setText(row, "Coin/Label", "+" + std::to_string(_nDeposit));
    } else {
        panel::showSprite(row, "Frame", "DFLog_Defeat");
        panel::showSprite(row, "Attack", "AttackMark");
        engine::Transform* label = row->find("Attack/PlunderLog_Attack_Label");
        // Looked up by hand rather than through panel::setText because the colour changes too; a
        // missing label or component just skips this step.
        if (auto* l = label ? label->gameObject()->getComponent<engine::ui::Label>() : nullptr) {
            l->setText(panel::text("방어실패"));
            l->setColor(engine::Color(248 / 255.0f, 170 / 255.0f, 73 / 255.0f, 1));
        }
        panel::setShown(row, "Coin", true);
        panel::setText(row, "Coin/Label", "-" + std::to_string(_nGold));
    }
    return true;
}

void PlunderLogParts::onTouch() {}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PlunderLogParts)
