/*
 * Draws on one named sprite of an atlas and reports name changes, showing and hiding through
 * events shared by all sprites. Content stores the atlas as a path, which awake() loads;
 * setAtlas() keeps the path and the loaded atlas in step.
 */
#include "engine/ui/Sprite.h"

#include "engine/World.h"
#include "engine/Describe.h"

namespace engine::ui {

bool Sprite::isStarted = false;

void Sprite::describe(TypeInfo<Sprite>& t) {
    t.base<Widget>();
    t.field("atlas", &Sprite::atlasPath_);
    t.field("spriteName", &Sprite::spriteName_);
    t.field("type", &Sprite::type_);
    t.field("fillDirection", &Sprite::fillDirection_);
    t.field("fillAmount", &Sprite::fillAmount_);
    t.field("invert", &Sprite::invert_);
    t.field("isNotAtlasNull", &Sprite::isNotAtlasNull);
}

// A static inside the function is built on first use, so start-up code in other files can already
// subscribe.
Event<Sprite&>& Sprite::nameSet() {
    static Event<Sprite&> e;
    return e;
}
Event<Sprite&>& Sprite::shown() {
    static Event<Sprite&> e;
    return e;
}
Event<Sprite&>& Sprite::hidden() {
    static Event<Sprite&> e;
    return e;
}

void Sprite::setAtlas(std::shared_ptr<const Atlas> a) {
    atlas_ = std::move(a);
    atlasPath_ = atlas_ ? atlas_->path() : std::string();
}

void Sprite::setAtlas(const std::string& pathOrName) { setAtlas(Atlas::load(world(), pathOrName)); }

void Sprite::setSpriteName(const std::string& n) {
    // Just empty to empty is skipped. Setting the same non-empty name again still fires the event.
    if (n.empty() && spriteName_.empty()) return;
    spriteName_ = n;
    nameSet().invoke(*this);
}

const SpriteData* Sprite::spriteData() const { return atlas_ ? atlas_->sprite(spriteName_) : nullptr; }

void Sprite::makePixelPerfect() {
    const SpriteData* d = spriteData();
    if (!d) return;
    // Padding counts toward the size: width 40 with padding x 3 and z 5 gives 48.
    setDimensions(d->width + static_cast<int>(d->padding.x + d->padding.z),
                  d->height + static_cast<int>(d->padding.y + d->padding.w));
}

void Sprite::awake() {
    // An atlas set before awake() is kept.
    if (!atlas_ && !atlasPath_.empty()) atlas_ = Atlas::load(world(), atlasPath_);
}

void Sprite::onEnable() {
    Widget::onEnable();
    shown().invoke(*this);
}

void Sprite::onDisable() {
    // Fired before the base class is disabled, the mirror of onEnable().
    hidden().invoke(*this);
    Widget::onDisable();
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Sprite)
