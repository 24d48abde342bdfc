/*
 * Plays a scale punch on the icon: setScaleEffect starts a ScaleFrom tween and end closes it, with
 * isDuringEffect shared between them so that calls made during a running punch are ignored.
 */
#include "territory/GoldIconScale.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace territory {

void GoldIconScale::describe(engine::TypeInfo<GoldIconScale>& t) {
    t.base<engine::Behaviour>();
    t.method("setScaleEffect", &GoldIconScale::setScaleEffect);
    t.method("end", &GoldIconScale::end);
}

void GoldIconScale::setScaleEffect() {
    if (isDuringEffect) return;
    engine::tween::stop(gameObject());
    engine::tween::Args args;
    args.amount = {kFrom, kFrom, kFrom};
    args.time = kSeconds;
    args.onComplete.method = "end";
    engine::tween::start(gameObject(), engine::tween::Kind::ScaleFrom, args);
    isDuringEffect = true;
}

void GoldIconScale::end() {
    // Sets a fixed resting scale, whatever value the tween left behind.
    transform()->setLocalScale({0.4f, 0.4f, 1});
    isDuringEffect = false;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldIconScale)
