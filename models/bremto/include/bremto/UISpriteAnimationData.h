/*
 * Holds the values of one key frame as plain data: the accessors read and write the public fields
 * directly, without checks or side effects, so code may use either route and sees the same state.
 * It is not a component, so it has no life cycle of its own. Loading and cloning go through the
 * FieldCodec specialisation at the end, which must be visible wherever a field of this type is
 * described.
 */
#pragma once
// One key frame of a sprite key-frame animation: the atlas and sprite it shows, the widget's local
// pose, alpha, colour and depth, and how long it stays. `viewSprite` is the editor's preview.
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Math.h"

#include <string>

namespace engine::ui {
class Sprite;
}

namespace models::bremto {

class UISpriteAnimationData {
public:
    engine::Ref<engine::ui::Sprite> viewSprite;
    bool isGizmoView = false;
    std::string atlasName;
    std::string spriteName;
    engine::Vec3 position{};
    engine::Vec3 rot{};
    // Defaults to one on each axis, because a zero scale would collapse a frame that sets no scale
    // of its own.
    engine::Vec3 scale{1, 1, 1};
    float alpha = 1;
    engine::Color color = engine::Color::white();
    float time = 0;
    int depth = 0;

    // The pointer carries no ownership; ask again instead of storing it across frames.
    engine::ui::Sprite* ViewSprite() const { return viewSprite.get(); }
    void setViewSprite(engine::ui::Sprite* s) { viewSprite = engine::Ref<engine::ui::Sprite>(s); }
    bool IsGizmoView() const { return isGizmoView; }
    void setIsGizmoView(bool v) { isGizmoView = v; }
    const std::string& AtlasName() const { return atlasName; }
    void setAtlasName(std::string v) { atlasName = std::move(v); }
    const std::string& SpriteName() const { return spriteName; }
    void setSpriteName(std::string v) { spriteName = std::move(v); }
    engine::Vec3 Position() const { return position; }
    void setPosition(engine::Vec3 v) { position = v; }
    engine::Vec3 Rot() const { return rot; }
    void setRot(engine::Vec3 v) { rot = v; }
    engine::Vec3 Scale() const { return scale; }
    void setScale(engine::Vec3 v) { scale = v; }
    float Alpha() const { return alpha; }
    void setAlpha(float v) { alpha = v; }
    engine::Color Color() const { return color; }
    void setColor(engine::Color v) { color = v; }
    float Time() const { return time; }
    void setTime(float v) { time = v; }
    int Depth() const { return depth; }
    void setDepth(int v) { depth = v; }
};

}  // namespace models::bremto

namespace engine {
template <>
struct FieldCodec<models::bremto::UISpriteAnimationData> {
    // Takes the frame as an output argument and reports success by the return value.
    static bool read(const Json& j, models::bremto::UISpriteAnimationData& out, LoadContext& ctx);
    static void copy(const models::bremto::UISpriteAnimationData& src, models::bremto::UISpriteAnimationData& dst,
                     const CloneContext& ctx);
};
}  // namespace engine
