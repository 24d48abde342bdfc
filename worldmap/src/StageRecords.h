#pragma once
// What the stage panel's pieces share: the entry names and row geometry of its list, and the
// player's records and sheet rows they read (a missing one is logged).
#include <memory>
#include <string>

namespace engine {
class Transform;
}
namespace shell {
class Dominion;
class Stage;
}

namespace worldmap::panel {

inline constexpr const char* kStoryEntry = "Button_Story";
inline constexpr const char* kTributeEntry = "Button_Continent";
inline constexpr const char* kEmptyIcon = "IconEl_1";
inline constexpr const char* kNoEnemyIcon = "IconEl_1D";
// The first tribute's index: the tribute side panel reads row index - this of "continent".
inline constexpr int kFirstTribute = 511001;
// List rows: entry n stands at (0, 130 - 90 n, -65).
inline constexpr float kRowTop = 130;
inline constexpr float kRowHeight = 90;
inline constexpr float kRowDepth = -65;

// The row of `sheet` whose `key` cell is `value`; -1 (logged) when there is none.
int rowOf(const char* sheet, const char* key, const std::string& value);
// `name` without `prefix` when it starts with it, else `name` itself.
std::string afterPrefix(const std::string& name, const char* prefix);
// The territory's record: entry `territory` - 1 of realm `realm`; none (logged) when absent.
std::shared_ptr<shell::Dominion> dominionOf(int realm, int territory);
// The territory's record of story stage `stage`; none (logged) when absent.
std::shared_ptr<shell::Stage> stageRecord(const shell::Dominion* dominion, int stage);
// Stages of the territory cleared at least once.
int clearedStages(const shell::Dominion* dominion);
// Territories of the first realm whose last story stage is cleared: they open the tributes.
int finishedFirstRealmTerritories();
// Developer mode opens every entry, but never during a tutorial.
bool developerOpensAll();
// Star marks "Star1" .. "Star" + stars shown, the others hidden.
void showStars(engine::Transform* entry, int stars);

}  // namespace worldmap::panel
