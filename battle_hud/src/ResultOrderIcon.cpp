/*
 * Replays the object's scale tween from its beginning whenever the icon is enabled; the tween is
 * looked up once and kept, and without one nothing happens.
 */
#include "battle_hud/ResultOrderIcon.h"

#include "engine/Describe.h"
#include "engine/ui/TweenScale.h"

namespace battle_hud {

void ResultOrderIcon::describe(engine::TypeInfo<ResultOrderIcon>& t) { t.base<engine::Behaviour>(); }

void ResultOrderIcon::onEnable() {
    if (!mTweenScale) mTweenScale = engine::Ref<engine::ui::TweenScale>(getComponent<engine::ui::TweenScale>());
    if (!mTweenScale) return;
    mTweenScale->resetToBeginning();
    mTweenScale->setEnabled(true);
    mTweenScale->play(true);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ResultOrderIcon)
