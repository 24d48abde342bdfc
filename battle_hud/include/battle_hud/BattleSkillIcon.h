#pragma once
// One skill button of the battle HUD ("SkillInfoIcon1300/SkillIcon" + n, two per deployed hero in
// formation order). It shows the skill's icon, a cooldown sweep with the seconds left, a ready
// effect and the death look of its hero. A tap on a ready button casts the skill at once on the
// hero, or (a skill of use "2", and every skill in the tutorial battle) puts the button in aim
// mode, in which the next tap on the battle ground (`BattleUI`'s tap input) casts it there. A cast
// starts the skill's own cooldown and a shared 5 s one on every other ready button. Sweeps run
// linearly on game time and stand still while the battle timer is stopped (the skill hubs).
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}
namespace shell {
class Char;
}
namespace battle {
class StatParticipant;
}

namespace battle_hud {

enum class SkillUseType { icon = 0, raid = 1 };

class BattleSkillIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleSkillIcon>& t);
    enum class state { active = 0, coolTime = 1, dath = 2 };

    static constexpr const char* kParent = "SkillInfoIcon1300";
    static constexpr const char* kHint = "SkillInfoIcon1300/Tuto_Label01";
    static constexpr const char* kBusyNotice = "현재 스킬이 사용중입니다";
    static constexpr float kSharedCool = 5.0f;
    static constexpr float kSpacing = 176.0f, kSlot1Offset = -42.7f, kSlot2Offset = 40.4f, kRowY = -0.5f;

    // The button in aim mode, or none.
    static engine::Ref<BattleSkillIcon> curSelectSkill;
    static BattleSkillIcon* CurSelectSkill() { return curSelectSkill.get(); }
    // The local x of a button: hero `index` of `count`, slot 1 or 2 (or its negative).
    static float slotX(int index, int count, int slot);

    // Binds the button to a hero's slot (1 or 2; negative for an empty slot) and places it.
    void setSkillUnit(battle::StatParticipant* unit, const shell::Char& hero, int slot, int count, int index);
    void setSelectSkill();
    void skillUse(engine::Vec3 target);
    void allSkillCool();
    void skillCharDeath(battle::StatParticipant* unit);
    void setCool(float value);
    void coolEnd();
    void setCoolEnd();
    void coolPause();
    void coolResume();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Aim mode ends: the mark and the hint hidden, no button selected.
    void endAim();
    // The hero's skill data index of the bound slot as the 8-digit key ("" without one).
    std::string skillKey() const;

    state skillState = state::active;
    SkillUseType skillUseType = SkillUseType::raid;
    float skillCoolTime = 30;
    float curCoolTime = 0;
    int infoDataIndex = -1;
    engine::Ref<battle::StatParticipant> skillUnit;
    int skillIndex = -1;
    std::string backSpriteName;
    // The running sweep: its end, its rate (value per second) and the last value shown.
    float sweepTo = 0, sweepRate = 1, sweepValue = 0;
    bool sweepPaused = false;

private:
    // The sweep from `from` to `skillCoolTime` over `seconds` of game time, linear.
    void startSweep(float from, float seconds);
    // The tween of a sweep: `from` to `sweepTo` in `seconds`, calling `setCool` and `coolEnd`.
    void runSweep(float from, float seconds);
    void stopSweep();
    void deathLook();
    void showReadyEffect();
    void setHintShown(bool on) const;
    bool selectable() const;
    engine::ui::Sprite* sprite(const char* path) const;
    engine::ui::Label* label(const char* path) const;
    void setChildActive(const char* path, bool on) const;
    engine::GameObject* hud() const;
};

}  // namespace battle_hud
