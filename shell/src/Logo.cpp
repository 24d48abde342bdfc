#include "shell/Logo.h"

bool Logo::isLogoEnd = false;

void Logo::describe(engine::TypeInfo<Logo>& t) {
    t.base<engine::Behaviour>();
    t.field("logoSprite", &Logo::logoSprite);
    t.field("logoBSprite", &Logo::logoBSprite);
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
    isLogoEnd = false;
    logoSprite = childSprite("logo");
    logoBSprite = childSprite("logoB");
    ELOG_INFO("logo: fade in at {:.2f} s", world().clock().time());
    startRoutine("fade", fade(0, 1));
    co_await engine::wait::seconds(kShowSeconds);
    ELOG_INFO("logo: fade out at {:.2f} s", world().clock().time());
    stopRoutine("fade");  // at a high time scale the fade-in may still run
    startRoutine("fade", fade(1, 0));
    co_await engine::wait::seconds(kAfterFadeOutSeconds);
    gameObject()->setActive(false);
    logoSprite.reset();
    isLogoEnd = true;
    ELOG_INFO("logo: end at {:.2f} s", world().clock().time());
}

// A fade over wall-clock time, whatever the game's time scale.
engine::Routine Logo::fade(float from, float to) {
    double began = world().clock().unscaledTime();
    setLogoAlpah(from);
    for (;;) {
        co_await engine::wait::nextFrame();
        double t = (world().clock().unscaledTime() - began) / kFadeSeconds;
        if (t >= 1 - 1e-9) break;
        setLogoAlpah(from + (to - from) * static_cast<float>(t));
    }
    setLogoAlpah(to);
}

ENGINE_COMPONENT(Logo)
