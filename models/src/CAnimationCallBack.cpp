/*
 * Passes clip events from an animated child to its model root, adding the move and shake values
 * that content set on this child. Content fills in root, while battle is found at run time by
 * update, so skillEffect depends on update having run with a unit present. The other events need
 * only root.
 */
#include "models/CAnimationCallBack.h"

#include "engine/Describe.h"
#include "models/BattleUnit.h"
#include "models/MorvaneCharacters.h"

namespace models {

// The table leaves out battle, since update fills it in. The method names are the ones clip events
// are matched against, so they must stay as the clips spell them.
void CAnimationCallBack::describe(engine::TypeInfo<CAnimationCallBack>& t) {
    t.base<engine::Behaviour>();
    t.field("root", &CAnimationCallBack::root);
    t.field("moveTargetLocalPos", &CAnimationCallBack::moveTargetLocalPos);
    t.field("moveTime", &CAnimationCallBack::moveTime);
    t.field("shakeValue", &CAnimationCallBack::shakeValue);
    t.field("shakeTime", &CAnimationCallBack::shakeTime);
    t.method("ovrinCharEvent", &CAnimationCallBack::ovrinCharEvent);
    t.method("cameraShake", &CAnimationCallBack::cameraShake);
    t.method("cameraMove", &CAnimationCallBack::cameraMove);
    t.method("rangeSkillObjectMove", &CAnimationCallBack::rangeSkillObjectMove);
    t.method("rangeSkillObjectFireTarget", &CAnimationCallBack::rangeSkillObjectFireTarget);
    t.method("rangeSkillObjectFireAdd", &CAnimationCallBack::rangeSkillObjectFireAdd);
    t.method("gameSpeedControl", &CAnimationCallBack::gameSpeedControl);
    t.method("cameraReset", &CAnimationCallBack::cameraReset);
    t.method("skillEffect", &CAnimationCallBack::skillEffect);
}

// The search runs again in any frame where battle is empty; it is cheap while no unit exists,
// because findBattleUnit then returns before walking the model.
void CAnimationCallBack::update() {
    if (root && !battle)
        if (auto* unit = root->findBattleUnit()) battle = engine::Ref<BattleUnit>(unit);
}

void CAnimationCallBack::ovrinCharEvent(std::string EventName) {
    if (root) root->ovrinCharEvent(std::move(EventName));
}
// The event carries no arguments, so the strength and duration come from this relay's fields, and
// two children can shake the camera differently for the same event.
void CAnimationCallBack::cameraShake() {
    if (root) root->cameraShake(shakeValue, shakeTime);
}
void CAnimationCallBack::cameraMove() {
    if (root) root->cameraMove(moveTime, moveTargetLocalPos);
}
void CAnimationCallBack::rangeSkillObjectMove() {
    if (root) root->rangeSkillObjectMove(moveTime, moveTargetLocalPos);
}
void CAnimationCallBack::rangeSkillObjectFireTarget() {
    if (root) root->rangeSkillObjectFireTarget();
}
void CAnimationCallBack::rangeSkillObjectFireAdd() {
    if (root) root->rangeSkillObjectFireAdd();
}
void CAnimationCallBack::gameSpeedControl(float speed) {
    if (root) root->gameSpeedControl(speed);
}
void CAnimationCallBack::cameraReset() {
    if (root) root->cameraReset();
}
void CAnimationCallBack::skillEffect() {
    if (root && battle) battle->skillEffect();
}

}  // namespace models

ENGINE_DESCRIBED(models::CAnimationCallBack)
