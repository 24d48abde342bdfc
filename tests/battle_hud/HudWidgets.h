#pragma once
// The battle HUD's widgets built by hand below a `HudFixture`'s HUD, as the demo content lays them
// out: skill buttons under "SkillInfoIcon1300" (with the aim hint), hero icons under
// "CharInfoIcon1100", the team gauge "BattleHpBar/Battle_Gage" and the boss bar "bossGageBar";
// and the few "activeskill" rows the buttons read.
#include "engine/Math.h"
#include "engine/Value.h"

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}
namespace battle {
class CharBattle;
}
namespace battle_hud {
class BattleCharIcon;
class BattleHpGage;
class BattleSkillIcon;
class BossGageBar;
}

namespace tests {

class HudFixture;

// Skill rows: 00000101 aims ("iuse" 2, cooldown 30), 00000102 casts at once (cooldown 12),
// 00000103 casts at once (cooldown 30).
void addSkillRows(HudFixture& f);

battle_hud::BattleSkillIcon* addSkillButton(HudFixture& f, int number);
battle_hud::BattleCharIcon* addCharIcon(HudFixture& f, int number);
battle_hud::BattleHpGage* addTeamGauge(HudFixture& f);
battle_hud::BossGageBar* addBossBar(HudFixture& f);

// A started battle unit with a library model, `hp` HP and a graph holding the parameters a move
// order writes ("isAI" true, "isPlayerMove", "MoveV3", "AnyState").
battle::CharBattle* addUnit(HudFixture& f, const std::string& name, const std::string& tag, engine::Vec3 at, int hp);
// A graph parameter of a unit made by `addUnit`.
engine::Value unitParameter(battle::CharBattle* unit, const std::string& name);

// The sprite or label at `path` below `g` (none without one).
engine::ui::Sprite* spriteAt(engine::GameObject& g, const std::string& path);
engine::ui::Label* labelAt(engine::GameObject& g, const std::string& path);
bool shownAt(engine::GameObject& g, const std::string& path);

}  // namespace tests
