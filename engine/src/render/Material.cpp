/*
 * Holds a material's shader, render queue and named colours, floats and textures, filled by read
 * from a JSON object. Reading adds to or overwrites what is already there, and the getters return
 * a neutral default for a name that was not given.
 */
#include "engine/render/Material.h"

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Describe.h"

namespace engine {

bool Material::read(const Json& doc, LoadContext& ctx) {
    ctx.checkResources = false;
    // Success means that this call added no error, whatever the context held before. Values read
    // ahead of an error are kept.
    int before = ctx.errors;
    ContentReader r(doc, ctx);
    if (!r.valid()) {
        ctx.error("a material is a JSON object");
        return false;
    }
    // The current value serves as the default, so an absent key changes nothing.
    shader_ = r.get<std::string>("shader", shader_);
    renderQueue_ = r.get<int>("renderQueue", renderQueue_);
    ContentReader colors = r.object("colors");
    // raw is dereferenced only after this test, since the section may be absent or not an object.
    if (colors.valid())
        for (auto& [k, v] : r.raw("colors")->items())
            if (auto c = colors.get<Color>(k)) colors_[k] = *c;
    ContentReader floats = r.object("floats");
    if (floats.valid())
        for (auto& [k, v] : r.raw("floats")->items())
            if (auto f = floats.get<float>(k)) floats_[k] = *f;
    ContentReader textures = r.object("textures");
    if (textures.valid())
        for (auto& [k, v] : r.raw("textures")->items()) {
            // An entry may be a plain string, which names the texture and keeps the slot's default
            // offset and scale, or an object that can set all three.
            TextureSlot slot;
            if (v.is_string()) {
                slot.texture = v.get<std::string>();
                textures.known({k.c_str()});
            } else {
                ContentReader t = textures.object(k);
                if (!t.valid()) continue;
                slot.texture = t.get<std::string>("texture", "");
                slot.offset = t.get<Vec2>("offset", slot.offset);
                slot.scale = t.get<Vec2>("scale", slot.scale);
                t.finish();
            }
            textures_[k] = slot;
        }
    r.finish();
    return ctx.errors == before;
}

bool Material::hasProperty(const std::string& p) const {
    return colors_.count(p) || floats_.count(p) || textures_.count(p);
}

Color Material::getColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::getFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

std::string Material::getTexture(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? std::string() : it->second.texture;
}

Vec2 Material::getTextureOffset(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vec2{0, 0} : it->second.offset;
}

// A scale of 1 in both directions leaves the texture coordinates unchanged.
Vec2 Material::getTextureScale(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vec2{1, 1} : it->second.scale;
}

// "_TintColor" is used only when "_Color" is absent. With both, "_Color" wins; with neither, the
// result is white.
Color Material::color() const {
    if (colors_.count("_Color") || !colors_.count("_TintColor")) return getColor("_Color");
    return getColor("_TintColor");
}

}  // namespace engine
