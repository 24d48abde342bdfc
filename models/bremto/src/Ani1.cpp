/*
 * Plays clip "32" once at start and queues the looping clip "11" behind it; without an animation
 * component, it does nothing.
 */
#include "bremto/Ani1.h"

#include "engine/Describe.h"
#include "engine/anim/Animation.h"

namespace models::bremto {

void Ani1::describe(engine::TypeInfo<Ani1>& t) { t.base<engine::Behaviour>(); }

void Ani1::start() {
    auto* anim = getComponent<engine::Animation>();
    if (!anim) return;
    if (auto* once = anim->state("32")) once->wrapMode = engine::WrapMode::Once;
    if (auto* loop = anim->state("11")) loop->wrapMode = engine::WrapMode::Loop;
    anim->play("32");
    anim->playQueued("11");
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::Ani1)
