/*
 * Each time the object is enabled it rises by kRise over kSeconds, then goes back to its recorded
 * local position and deactivates itself, so that the next activation can replay the effect.
 */
#include "territory/GoldFontEffect.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace territory {

void GoldFontEffect::describe(engine::TypeInfo<GoldFontEffect>& t) {
    t.base<engine::Behaviour>();
    t.method("end", &GoldFontEffect::end);
}

void GoldFontEffect::onEnable() {
    orgPos = transform()->localPosition();
    engine::tween::stop(gameObject());
    engine::tween::Args args;
    args.amount = transform()->position() + engine::Vec3{0, kRise, 0};
    args.time = kSeconds;
    // Has to match the name under which describe registers the method.
    args.onComplete.method = "end";
    engine::tween::moveTo(gameObject(), args);
}

void GoldFontEffect::end() {
    transform()->setLocalPosition(orgPos);
    gameObject()->setActive(false);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldFontEffect)
