#pragma once
// Stands in for the pooled HP gauges "petHpGage" and "unitHpGage" and the boss bar until the HUD's own: logs
// each call at debug level.
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace battle::headless {

class HeadlessGauge : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HeadlessGauge>& t);
    void setTargetTra(engine::Transform* target);
    void setSprite(bool enemy);
    void setCharSprite(bool enemy);
    void setHpActive(bool shown);
    void gageView(float share);
    // The boss bar's calls: its maximum, then the HP after each change.
    void init(int maxHp);
    void curHpSet(int hp);
};

}  // namespace battle::headless
