/*
 * Fades two logo sprites in and out whenever the panel is enabled, then switches the panel off and
 * raises the static isLogoEnd. The fades are tweens that call setLogoAlpah by name, while
 * logoRoutine does the timing with waits of its own.
 */
#include "shell/Logo.h"

#include "engine/tween/Tween.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

namespace shell {

bool Logo::isLogoEnd = false;

void Logo::describe(engine::TypeInfo<Logo>& t) {
    t.base<engine::Behaviour>();
    t.field("logoSprite", &Logo::logoSprite);
    t.field("logoBSprite", &Logo::logoBSprite);
    // The tween set up in fade refers to this name as text, so the two strings must stay the same.
    t.method("setLogoAlpah", &Logo::setLogoAlpah);
    t.routine("logoRoutine", &Logo::logoRoutine);
}

void Logo::onEnable() { startRoutine("logoRoutine"); }

engine::ui::Sprite* Logo::childSprite(const char* name) const {
    auto* t = transform()->find(name);
    auto* s = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
    if (!s) ELOG_ERROR("content error: the logo panel \"{}\" has no sprite \"{}\"", this->name(), name);
    return s;
}

void Logo::setLogoAlpah(float value) {
    if (logoSprite) logoSprite->setAlpha(value);
    if (logoBSprite) logoBSprite->setAlpha(value);
}

engine::Routine Logo::logoRoutine() {
    // The flag is static and may still be true from an earlier run, so it is lowered before
    // anything is shown.
    isLogoEnd = false;
    logoSprite = childSprite("logo");
    logoBSprite = childSprite("logoB");
    ELOG_INFO("logo: fade in at {:.2f} s", world().clock().time());
    // fade returns at once, so the wait below counts from the start of the fade-in and
    // kShowSeconds includes it.
    fade(0, 1);
    co_await engine::wait::seconds(kShowSeconds);
    ELOG_INFO("logo: fade out at {:.2f} s", world().clock().time());
    fade(1, 0);
    co_await engine::wait::seconds(kAfterFadeOutSeconds);
    gameObject()->setActive(false);
    logoSprite.reset();
    // Raised after the panel is off, so code that sees the flag finds the logo already hidden.
    isLogoEnd = true;
    ELOG_INFO("logo: end at {:.2f} s", world().clock().time());
}

// A value tween over wall-clock time, whatever the game's time scale, feeding setLogoAlpah.
void Logo::fade(float from, float to) {
    engine::tween::Args a;
    a.fromFloat = from;
    a.toFloat = to;
    a.time = kFadeSeconds;
    a.ease = engine::tween::Ease::Linear;
    a.ignoreTimeScale = true;
    a.onUpdate.method = "setLogoAlpah";
    engine::tween::valueTo(gameObject(), engine::tween::Kind::ValueFloat, a);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::Logo)
