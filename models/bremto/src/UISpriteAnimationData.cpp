/*
 * Reads a sprite key frame from JSON one field at a time, and copies one during cloning. Each
 * value goes through the FieldCodec of its member's own type, so a new member needs its own link
 * in the chain in read.
 */
#include "bremto/UISpriteAnimationData.h"

#include "engine/Describe.h"
#include "engine/Json.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A key frame as the content writes it; an absent field keeps its default.
bool FieldCodec<models::bremto::UISpriteAnimationData>::read(const Json& j, models::bremto::UISpriteAnimationData& out,
                                                             LoadContext& ctx) {
    if (!j.is_object()) return false;
    auto field = [&](const char* name, auto& member) {
        auto it = j.find(name);
        return it == j.end() || FieldCodec<std::remove_reference_t<decltype(member)>>::read(*it, member, ctx);
    };
    // The chain stops at the first value its codec refuses, and fields read before that one have
    // already been written to out.
    return field("viewSprite", out.viewSprite) && field("isGizmoView", out.isGizmoView) &&
           field("atlasName", out.atlasName) && field("spriteName", out.spriteName) && field("position", out.position) &&
           field("rot", out.rot) && field("scale", out.scale) && field("alpha", out.alpha) && field("color", out.color) &&
           field("time", out.time) && field("depth", out.depth);
}

void FieldCodec<models::bremto::UISpriteAnimationData>::copy(const models::bremto::UISpriteAnimationData& src,
                                                             models::bremto::UISpriteAnimationData& dst,
                                                             const CloneContext& ctx) {
    dst = src;
    // The assignment above copies the sprite reference as it stands; this copy with the clone
    // context must come second, or the assignment would overwrite it.
    FieldCodec<Ref<ui::Sprite>>::copy(src.viewSprite, dst.viewSprite, ctx);
}

}  // namespace engine
