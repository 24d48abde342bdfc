#pragma once
// A passive upgrade card: a state label, a time label and two times set through its properties;
// nothing reads or shows them.
#include "engine/Component.h"

namespace engine::ui {
class Label;
}

namespace territory {

class CastleUpgradeProgress : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CastleUpgradeProgress>& t);

    float MaxProgressTime() const { return m_fMaxProgressTime; }
    void setMaxProgressTime(float v) { m_fMaxProgressTime = v; }
    float ProgressTime() const { return m_fProgressTime; }
    void setProgressTime(float v) { m_fProgressTime = v; }

    engine::Ref<engine::ui::Label> lblState;
    engine::Ref<engine::ui::Label> lblTime;

private:
    float m_fMaxProgressTime = 0;
    float m_fProgressTime = 0;
};

}  // namespace territory
