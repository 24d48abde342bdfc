#include "tutorials/BattleTutorialControll.h"

#include "engine/Describe.h"

namespace tutorials {

bool BattleTutorialControll::isBattleTutorial = false;
engine::Ref<BattleTutorialControll> BattleTutorialControll::my;

void BattleTutorialControll::describe(engine::TypeInfo<BattleTutorialControll>& t) {
    t.base<engine::Behaviour>();
    t.field("CurBattleTutorialStep", &BattleTutorialControll::CurBattleTutorialStep);
}

void BattleTutorialControll::awake() { my = engine::Ref<BattleTutorialControll>(this); }

void BattleTutorialControll::onDestroy() {
    if (my.get() == this) my.reset();
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::BattleTutorialControll)
