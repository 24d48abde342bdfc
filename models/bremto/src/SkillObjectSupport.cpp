/*
 * Plays the clip named in aniName on a skill object when fireSkillObjectEnd is called, directly or
 * by its registered name.
 */
#include "bremto/SkillObjectSupport.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"

namespace models::bremto {

void SkillObjectSupport::describe(engine::TypeInfo<SkillObjectSupport>& t) {
    t.base<engine::Behaviour>();
    t.field("time", &SkillObjectSupport::time);
    t.field("aniName", &SkillObjectSupport::aniName);
    t.method("fireSkillObjectEnd", &SkillObjectSupport::fireSkillObjectEnd);
}

// The Animation must sit on this same object. Without one the call is logged with the clip name
// and has no other effect.
void SkillObjectSupport::fireSkillObjectEnd() {
    auto* anim = getComponent<engine::Animation>();
    if (!anim) {
        ELOG_ERROR("fireSkillObjectEnd: skill object '{}' has no animation to play '{}'", name(), aniName);
        return;
    }
    anim->play(aniName);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::SkillObjectSupport)
