#pragma once
// Stands in for the pooled HP gauges "petHpGage" and "unitHpGage" until the HUD's own: logs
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
};

}  // namespace battle::headless
