#pragma once
// What the castle screen, its level table and the castle tutorial's copy of the screen share: the
// sheet lookups (a cell of the row whose "idataindex" is the key), the four tabs, the territory
// upgrade's check and the drawing of a running upgrade. A row the content lacks, or a cell that is no number where one
// is read, is a logged content error naming sheet and key; the caller then leaves its label as
// it is.
#include "engine/JsonFwd.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shell {
class UserInfo;
}

namespace territory::castle {

inline constexpr int kTerritoryBase = 99010000;
inline constexpr int kFieldBase = 99011000;
inline constexpr int kMineBase = 99012000;
inline constexpr int kGateBase = 99012300;
inline constexpr int kRampartBase = 99012500;
inline constexpr int64_t kMinute = 60000;

// Why the next territory level cannot be started, in the order they are checked.
inline constexpr const char* kTooEarly = "영지레벨업이 가능한 진행단계가 아닙니다.";
inline constexpr const char* kPoorFame = "영지레벨업에 필요한 명성도 조건을\\n 확보하지 못했습니다.";
inline constexpr const char* kPoorPlunder = "영지레벨업에 필요한 약탈누적카운트 조건을\\n 만족하지 못했습니다.";
inline constexpr const char* kPoorHonour = "영지레벨업에 필요한 명예포인트가 부족합니다.";
inline constexpr const char* kPoorGold = "영지레벨업에 필요한 골드가 부족합니다.";

// One building tab: its letter, the player's level field, the cap column of the territory row,
// its sheet and base row, and the two texts before its figures on "NextLabel" (the level now)
// and "RequireLabel" (the next level).
struct Tab {
    char letter;
    int shell::UserInfo::*level;
    const char* capColumn;
    const char* sheet;
    int base;
    const char* nowText;
    const char* nextText;

    // "Tap_" and the letter: the tab's object and the start of its buttons' and effects' names.
    std::string prefix() const { return std::string("Tap_") + letter; }
};
// Field, castle gate, rampart and mine, in that order.
const std::array<Tab, 4>& tabs();
// The tab's effect at one row after the localised `head`: the field's tower budget
// ("icastleweaponcost"), the gate's durability ("icastlehp"), the rampart's attack and defence
// ("pattbuff", "pdefbuff" as `percent`s: head + a + "%,방어" + d + "%"), the mine's lines against
// the lines allowed (the player's line count + "/" + "imineex"). None (logged) when a cell is
// missing or no number.
std::optional<std::string> tabEffect(const Tab& tab, int64_t key, const char* head);

// The first unmet condition of the next territory level, or null: territory number `territory`
// at most 2; the fame below `fameText` (the needed fame as a label shows it); the plunders below
// `plunderText` with its localised "회" taken off; the honour points below "ifamepoint" and the gold
// below "igolduseup" of the territory row `row`. A text or cell that is no number counts as unmet.
const char* upgradeError(const shell::UserInfo& u, int territory, std::string fameText, std::string plunderText, int64_t row);
// The running upgrade's frame ("Castle_InfoFrame") after `elapsed` of `full` milliseconds: below
// the full time "업그레이드 중...", the whole minutes left + "분" and "Up_Bar" filled to the share,
// "Button_Complite" hidden; else "업그레이드 완료", "0분", a full bar and "Button_Complite".
void drawUpgradeFrame(engine::Transform* frame, int64_t elapsed, int64_t full);
// Shows the object and plays its animation's default clip from the start.
void restartEffect(engine::GameObject* go);
// Plays the "Castle Upgrade" clip of the object of that name under the UI root.
void playUpgradeClip(engine::Transform* uiRoot);
// The territory level `reached` taken on a castle screen: its "Info" shown again and the player's
// territory row set to the level's row, which it returns.
int64_t takeTerritoryLevel(shell::UserInfo& u, engine::Transform* screen, int64_t reached);
// The taken level's end, once the screen shows the new row: no upgrade runs any more, and the
// row's "ibuildpoint" is added to the build points the screen's "BuildPoint/PointLabel" shows.
void grantTerritoryBuildPoints(shell::UserInfo& u, engine::Transform* screen, int64_t row);
// A whole number of a request's answer, given as a number or as its text; none when absent or
// not whole.
std::optional<int64_t> answerNumber(const engine::Json& answer, const char* key);

bool hasRow(std::string_view sheet, int64_t key);
// The same, logging a missing row as a content error.
bool present(std::string_view sheet, int64_t key);
// The cell, or none (logged) when the row is missing.
std::optional<std::string> cell(std::string_view sheet, int64_t key, std::string_view column);
// The cell as a whole number, or none (logged) when the row is missing or the cell is no number.
std::optional<int64_t> number(std::string_view sheet, int64_t key, std::string_view column);
// A rate cell as the percent the screen shows: the integer part of (x - 0.99) x 100 in single
// precision (1.05 gives 5, 1.1 gives 11, 1.0 gives 0); a trailing "%" is allowed. None (logged)
// when the row is missing or the cell is no number.
std::optional<int> percent(std::string_view sheet, int64_t key, std::string_view column);
// The same for a cell's text.
std::optional<int> percentOf(std::string_view text);
// The player's territory row ("99010003": 99010003); none (logged) without a player state or
// when the index is no number.
std::optional<int64_t> playerRow();

}  // namespace territory::castle
