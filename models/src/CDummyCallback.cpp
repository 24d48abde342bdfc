/*
 * Describes a component that takes the same nine event names as CAnimationCallBack, with none of
 * its fields.
 */
#include "models/CDummyCallback.h"

#include "engine/Describe.h"

namespace models {

// A method name added to the relay's table belongs here too, so that a child carrying this twin
// still has a receiver for that event.
void CDummyCallback::describe(engine::TypeInfo<CDummyCallback>& t) {
    t.base<engine::Behaviour>();
    t.method("ovrinCharEvent", &CDummyCallback::ovrinCharEvent);
    t.method("cameraShake", &CDummyCallback::cameraShake);
    t.method("cameraMove", &CDummyCallback::cameraMove);
    t.method("rangeSkillObjectMove", &CDummyCallback::rangeSkillObjectMove);
    t.method("rangeSkillObjectFireTarget", &CDummyCallback::rangeSkillObjectFireTarget);
    t.method("rangeSkillObjectFireAdd", &CDummyCallback::rangeSkillObjectFireAdd);
    t.method("gameSpeedControl", &CDummyCallback::gameSpeedControl);
    t.method("cameraReset", &CDummyCallback::cameraReset);
    t.method("skillEffect", &CDummyCallback::skillEffect);
}

}  // namespace models

ENGINE_DESCRIBED(models::CDummyCallback)
