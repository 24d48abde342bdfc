#pragma once
// The team HP gauge of the battle HUD ("UI Root/BattleUI/BattleHpBar/Battle_Gage"): the own side
// on the left, the enemies on the right, each a front bar of the side's HP total, a back bar that
// trails it by 6 % of the gap a frame, and a label with the total and the units standing or still
// to come. The round's set-up starts it ("hpGageStart"); the first frame fixes the maxima of the
// units present, later timed spawns add theirs (`AddEnumyMaxHp`).
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}

namespace battle_hud {

class BattleHpGage : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleHpGage>& t);
    static constexpr const char* kPath = "UI Root/BattleUI/BattleHpBar/Battle_Gage";
    static constexpr float kTrail = -0.06f;

    // The cached gauge, else the one at `kPath` below "GameScene" (none without it).
    static BattleHpGage* My();
    static engine::Ref<BattleHpGage> my;

    void hpGageStart();
    void hpGageEnd();
    void AddMyMaxHp(int hp) { myMaxHp += hp; }
    void AddEnumyMaxHp(int hp) { enumyMaxHp += hp; }

    float LhpFill() const;
    void setLhpFill(float f);
    float RhpFill() const;
    void setRhpFill(float f);
    float LhpBackFill() const;
    void setLhpBackFill(float f);
    float RhpBackFill() const;
    void setRhpBackFill(float f);

    void onDisable() override;
    void onDestroy() override;

    // One pass of the gauge (the routine's work of a frame).
    void step();

    engine::Ref<engine::ui::Label> lHpLabel, RHpLabel;
    engine::Ref<engine::ui::Sprite> LHpSprite, RHpSprite, LHPBackSprite, RHPBackSprite;
    bool isStart = false;
    int myMaxHp = 0;
    int enumyMaxHp = 0;

private:
    engine::Routine HpGage();
    void cache();
    // The units on the enemy side still standing or still to come.
    static int enemyCount();
};

}  // namespace battle_hud
