#pragma once
// What a castle weapon (a tower of the enemy's castle) adds to its battle unit: the rotating part
// its graph aims ("rotTra"), its arc and reach, a buff aura and a debuff aura that pulse on the
// participants within reach, and the range display a tap on the tower calls up.
//
// Auras: `buffStart` begins each aura whose row is not "-1"; the first pulse comes 2 s later,
// then one every row duration ("itime") + 0.4 s of game time. A pulse makes one `Buff` of the row
// for the participants of the target side (1 "Enumy", 2 "My", else nobody) strictly within
// `range` of the tower, never the tower itself nor any other tower; a dead (untagged) tower keeps
// pulsing but applies nothing.
//
// Range display (`castleWeaponRangeView`): the sprite "Tower_Range" of atlas "Battle" under the
// stage's temporary UI parent, filled radially by `rotAngle` / 360, red at alpha 0.5, scaled
// 0.4 x `range`; later taps toggle it, and outside the tutorial a shown display hides itself after
// 2.3 s. In the tutorial battle only steps 12 and 14 react, telling the tutorial ("touchTower").
// `offView` (the tower's death) destroys it for good.
#include "engine/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace battle {

class OvrinBehaviourScript;

class CastleWeapon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CastleWeapon>& t);
    static constexpr double kFirstPulseDelay = 2.0;
    static constexpr double kPulseGap = 0.4;
    static constexpr double kRangeViewLife = 2.3;

    void onDisable() override;

    // Key and value pairs: "angle", "range", "buffindex", "bufftarget", "nerfindex",
    // "nerftarget", "isenumy"; other keys are ignored.
    void setparam(std::vector<std::string> pairs);
    void setAngle(float angle) { rotAngle = angle; }
    void setRange(float r) { range = r; }
    void setBuffIndex(std::string index) { buffindex = std::move(index); }
    void setBuffTargetType(int type) { buffTargetType = type; }
    void setNerfIndex(std::string index) { nerfindex = std::move(index); }
    void setNerfTargetType(int type) { nerfTargetType = type; }
    // Takes the tower's transform; hands the rotating part to the graph ("rotTra"), or pauses the
    // graph of a tower without one.
    void setRot();
    void buffStart();
    void castleWeaponRangeView();
    void offView();

    // The aura's receivers now: registry order, the target side, strictly within `range`.
    std::vector<OvrinBehaviourScript*> auraTargets(int targetType) const;

    engine::Ref<engine::Transform> rotTra;
    float rotAngle = 0;
    float range = 0;
    bool isViewOff = false;
    engine::Ref<engine::GameObject> rangeViewImgGO;
    int buffTargetType = 0;
    std::string buffindex = "-1";
    int nerfTargetType = 0;
    std::string nerfindex = "-1";
    bool isEnumy = false;
    engine::Ref<engine::Transform> mTra;

private:
    engine::Routine buffEffect(float delay);
    engine::Routine nerfEffect(float delay);
    engine::Routine rangeViewOff();
    // One pulse of an aura: its buff for the receivers, unless the tower is dead.
    void pulse(const std::string& index, int targetType) const;
    // The row's duration ("itime", decimal seconds); none (logged) when it cannot be read.
    static std::optional<float> auraSeconds(const std::string& index);
    void makeRangeView();
    void destroyRangeView();
};

}  // namespace battle
