#pragma once
// The medal ("Order") of the victory panel: shown, its scale tween starts again from the beginning.
#include "engine/Component.h"

namespace engine::ui {
class TweenScale;
}

namespace battle_hud {

class ResultOrderIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ResultOrderIcon>& t);
    void onEnable() override;

private:
    engine::Ref<engine::ui::TweenScale> mTweenScale;
};

}  // namespace battle_hud
