#pragma once
// One hero icon of the battle HUD ("CharInfoIcon1100/CharIcon" + n, one per deployed hero in
// formation order): the face on a back in the element's colour, an HP bar whose back bar trails
// the losses with a flash, a selection mark and the death look. A tap selects the hero (the next
// tap on the battle ground walks it there); selecting a hero and aiming a skill exclude each
// other. The hero unit reports its HP share here ("hpSet").
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

namespace engine::ui {
class Sprite;
}
namespace shell {
class Char;
}
namespace battle {
class CharUnit;
}

namespace battle_hud {

enum class BadState { non = 0, Bleeding = 1, Restriction = 2, Sleep = 3, Stun = 4, Confused = 5, Death = 6 };

class BattleCharIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleCharIcon>& t);
    static constexpr const char* kParent = "CharInfoIcon1100";
    static constexpr float kSpacing = 176.0f, kOffset = -1.7f, kRowY = 53.2f;
    static constexpr double kStep = 0.15;

    // The selected icon, or none.
    static engine::Ref<BattleCharIcon> curSelectChar;
    // The local x of hero `index` of `count`.
    static float iconX(int index, int count);

    void setCharUnit(battle::CharUnit& group, const shell::Char& hero, int count, int index);
    void setSelectChar();
    void hpSet(float share);
    void badStateDeath();
    void deathEnd();

    float Hp() const;
    void setHp(float f);
    float BackHp() const;
    void setBackHp(float f);
    void setHpLightAlpha(float a);
    engine::ui::Sprite* IconChar() const { return mIconChar.get(); }
    engine::ui::Sprite* IconBack() const { return mIconBack.get(); }
    // The hero's unit group, none once it left the registry.
    battle::CharUnit* group() const;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    engine::Ref<engine::ui::Sprite> mIconChar, mIconBack;
    BadState curState = BadState::non;
    // The key of the group in the unit registry ("" when unbound).
    std::string charUnitKey;
    engine::Ref<engine::ui::Sprite> hpBar, hpBackBar, hpLight;
    std::string backSpriteName;

private:
    engine::Routine hpGageEffect(float share);
    void cache();
    void setSelectShown(bool on) const;
};

}  // namespace battle_hud
