#include "engine/render/Material.h"

#include "engine/TypeInfo.h"

namespace engine {

namespace {

bool readVec2(const Json& j, Vec2& out) {
    LoadContext ctx;
    ctx.checkResources = false;
    return FieldCodec<Vec2>::read(j, out, ctx);
}

}  // namespace

bool Material::read(const Json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "a material is a JSON object";
        return false;
    }
    LoadContext ctx;
    ctx.checkResources = false;
    if (doc.contains("shader")) {
        if (!doc["shader"].is_string()) return error = "\"shader\" is not a text", false;
        shader_ = doc["shader"].get<std::string>();
    }
    if (doc.contains("renderQueue")) {
        if (!doc["renderQueue"].is_number_integer()) return error = "\"renderQueue\" is not an integer", false;
        renderQueue_ = doc["renderQueue"].get<int>();
    }
    const Json colors = doc.value("colors", Json::object());
    for (auto& [k, v] : colors.items()) {
        Color c;
        if (!FieldCodec<Color>::read(v, c, ctx)) return error = "colour \"" + k + "\" is malformed", false;
        colors_[k] = c;
    }
    const Json floats = doc.value("floats", Json::object());
    for (auto& [k, v] : floats.items()) {
        if (!v.is_number()) return error = "float \"" + k + "\" is not a number", false;
        floats_[k] = v.get<float>();
    }
    const Json textures = doc.value("textures", Json::object());
    for (auto& [k, v] : textures.items()) {
        TextureSlot slot;
        if (v.is_string()) {
            slot.texture = v.get<std::string>();
        } else if (v.is_object()) {
            slot.texture = v.value("texture", std::string());
            if ((v.contains("offset") && !readVec2(v["offset"], slot.offset)) ||
                (v.contains("scale") && !readVec2(v["scale"], slot.scale)))
                return error = "texture \"" + k + "\" has a malformed offset or scale", false;
        } else {
            return error = "texture \"" + k + "\" is malformed", false;
        }
        textures_[k] = slot;
    }
    return true;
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

Vec2 Material::getTextureScale(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vec2{1, 1} : it->second.scale;
}

Color Material::color() const {
    if (colors_.count("_Color") || !colors_.count("_TintColor")) return getColor("_Color");
    return getColor("_TintColor");
}

}  // namespace engine
