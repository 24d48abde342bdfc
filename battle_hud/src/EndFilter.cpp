/*
 * Fades a full sprite out or in by tweening its alpha. setFilter shows it opaque, waits, fades it
 * to clear and switches the object off; end starts from clear, waits and fades to opaque, leaving
 * the object on. Both do nothing while the object is already active, so one fade cannot interrupt
 * the other. The delayed calls and tween callbacks go by method name, so those names must stay
 * registered in describe.
 */
#include "battle_hud/EndFilter.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace battle_hud {

engine::Ref<EndFilter> EndFilter::my;

void EndFilter::describe(engine::TypeInfo<EndFilter>& t) {
    t.base<shell::UIBase>();
    t.method("setFilter", &EndFilter::setFilter);
    t.method("end", &EndFilter::end);
    t.method("startFilter", &EndFilter::startFilter);
    t.method("endTween", &EndFilter::endTween);
    t.method("setLogoAlpah", &EndFilter::setLogoAlpah);
    t.method("startEnd", &EndFilter::startEnd);
}

EndFilter* EndFilter::My() {
    // The path is searched only while no filter is remembered; a failed search is not remembered,
    // so the next call tries again.
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(kPath) : nullptr;
    auto* filter = t ? t->gameObject()->getComponent<EndFilter>() : nullptr;
    if (!filter) {
        ELOG_ERROR("content error: no end filter at \"GameScene/{}\"", kPath);
        return nullptr;
    }
    my = engine::Ref<EndFilter>(filter);
    filter->sprite();
    return filter;
}

// Hidden means clear: the alpha drops to 0 and any fade or pending fade is dropped.
void EndFilter::onDisable() {
    setLogoAlpah(0);
    engine::tween::stop(gameObject());
    cancelInvoke();
}

void EndFilter::onDestroy() {
    // Another filter may have become the remembered one, and destroying this one must not clear
    // it.
    if (my.get() == this) my.reset();
}

void EndFilter::setFilter() {
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    setLogoAlpah(1);
    invoke("startFilter", kDelay);
}

void EndFilter::end() {
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    // No alpha is set here: onDisable left it at 0, which is where endTween starts.
    invoke("endTween", kDelay);
}

void EndFilter::startFilter() { fade(1, 0, "startEnd"); }

void EndFilter::endTween() { fade(0, 1, nullptr); }

void EndFilter::setLogoAlpah(float alpha) {
    if (engine::ui::Sprite* s = sprite()) s->setAlpha(alpha);
}

void EndFilter::startEnd() { gameObject()->setActive(false); }

engine::ui::Sprite* EndFilter::sprite() {
    if (!mySprite) mySprite = engine::Ref<engine::ui::Sprite>(gameObject()->getComponent<engine::ui::Sprite>());
    return mySprite.get();
}

// Wall clock: the fade ignores the time scale (the options popup's freeze and the battle speed).
void EndFilter::fade(float from, float to, const char* whenDone) {
    engine::tween::Args a;
    a.fromFloat = from;
    a.toFloat = to;
    a.time = kFadeSeconds;
    a.ignoreTimeScale = true;
    a.onUpdate.method = "setLogoAlpah";
    // Without a completion method, as for endTween, the object stays active at the final alpha.
    if (whenDone) a.onComplete.method = whenDone;
    engine::tween::valueTo(gameObject(), engine::tween::Kind::ValueFloat, a);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::EndFilter)
