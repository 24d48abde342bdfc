/*
 * Flies a coin to the gold icon, then triggers the icon's punch and hides the coin. onEnable asks
 * target for the destination and starts the tween, whose completion runs end. There the local
 * position saved at the start is restored, so the coin can be enabled again.
 */
#include "territory/GoldMineCoin.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "territory/Gold.h"
#include "territory/GoldIconScale.h"

namespace territory {

namespace {

engine::Transform* underRoot(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    return root ? root->transform()->find(path) : nullptr;
}

}  // namespace

void GoldMineCoin::describe(engine::TypeInfo<GoldMineCoin>& t) {
    t.base<engine::Behaviour>();
    t.method("end", &GoldMineCoin::end);
}

bool GoldMineCoin::target(engine::Vec3& point) const {
    engine::Transform* icon = underRoot(kGoldIcon);
    engine::Transform* uiCamera = underRoot(kUiCamera);
    Gold* mine = Gold::screen();
    engine::Transform* mineCamera = mine ? mine->transform()->find("Camera") : nullptr;
    auto* from = uiCamera ? uiCamera->gameObject()->getComponent<engine::Camera>() : nullptr;
    auto* to = mineCamera ? mineCamera->gameObject()->getComponent<engine::Camera>() : nullptr;
    if (!icon || !from || !to) return false;
    // The icon's position becomes a viewport point of the UI camera, then the world point that the
    // mine camera shows at that same spot on its own view.
    point = to->viewportToWorldPoint(from->worldToViewportPoint(icon->position()));
    return true;
}

void GoldMineCoin::onEnable() {
    engine::Vec3 to;
    const bool aimed = target(to);
    orgPos = transform()->localPosition();
    engine::tween::stop(gameObject());
    // Without a target the coin tweens to where it already is, so end still follows and
    // deactivates it.
    if (!aimed) to = transform()->position();
    engine::tween::Args args;
    args.amount = to;
    args.time = kSeconds;
    args.ease = engine::tween::Ease::EaseInCubic;
    args.onComplete.method = "end";
    engine::tween::moveTo(gameObject(), args);
}

void GoldMineCoin::end() {
    if (engine::Transform* icon = underRoot(kGoldIcon))
        if (auto* punch = icon->gameObject()->getComponent<GoldIconScale>()) punch->setScaleEffect();
    transform()->setLocalPosition(orgPos);
    gameObject()->setActive(false);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldMineCoin)
