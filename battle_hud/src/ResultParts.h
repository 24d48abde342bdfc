#pragma once
// Small services the result screen's pieces share: the effect sounds, the player's tutorial
// record, the in-code texts, objects below the screen by path and the shown panel's clip.
#include <string>

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace battle_hud {

class BattleResult;

namespace result {

void playEffect(const char* name);
// Whether the player's record holds that tutorial id.
bool hasTutorial(const std::string& id);
std::string text(const char* korean);
// The object at `path` below the screen; null when there is none.
engine::GameObject* part(const BattleResult& screen, const std::string& path);
// The shown panel's clip player (none without a shown panel).
engine::Animation* panelAnimation(const BattleResult& screen);
// Makes `clip` the shown panel's default clip and, with `play`, plays it when the panel has it.
void setPanelClip(const BattleResult& screen, const std::string& clip, bool play);
// Turns the hero view's touch collider "Victory/TouchCollider" on or off.
void setTouchCollider(const BattleResult& screen, bool on);

}  // namespace result
}  // namespace battle_hud
