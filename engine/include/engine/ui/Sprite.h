#pragma once
// A widget showing one sprite of an atlas: simple, sliced (nine parts kept by the sprite's
// border), tiled or filled (horizontal, vertical or radial, by a fill amount).
//
// Game hooks: `nameSet` runs after a sprite name is stored (also when a non-empty name is set
// again; not when an empty name replaces an empty one), `shown` after the widget's own enable
// handling, `hidden` before its own disable handling (leaving the panel). The game switches
// atlases there; `isDisable` and `isNotAtlasNull` are its flags on every sprite, and `isStarted`
// (false until the game's home scene first starts, never reset) turns on its atlas switching on a
// name change.
#include "engine/Event.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>

namespace engine::ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Sprite : public Widget {
public:
    static void describe(TypeInfo<Sprite>& t);

    // The atlas (none when unset or missing).
    const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }
    void setAtlas(std::shared_ptr<const Atlas> a);
    // Loads the atlas by resource path or name (a logged error when missing).
    void setAtlas(const std::string& pathOrName);
    std::string atlasName() const { return atlas_ ? atlas_->name() : std::string(); }

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(const std::string& n);
    // The sprite's data in the atlas; none when the atlas lacks it.
    const SpriteData* spriteData() const;

    SpriteType type() const { return type_; }
    void setType(SpriteType t) { type_ = t; }
    FillDirection fillDirection() const { return fillDirection_; }
    void setFillDirection(FillDirection d) { fillDirection_ = d; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }
    bool invert() const { return invert_; }
    void setInvert(bool i) { invert_ = i; }

    // The sprite's pixel size (its padding included).
    void makePixelPerfect() override;

    bool isDisable = false;
    bool isNotAtlasNull = false;
    static bool isStarted;

    static Event<Sprite&>& nameSet();
    static Event<Sprite&>& shown();
    static Event<Sprite&>& hidden();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::string atlasPath_;
    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
    std::shared_ptr<const Atlas> atlas_;
};

}  // namespace engine::ui
