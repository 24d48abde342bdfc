#pragma once
// A material: a shader name, a render queue and named properties (colours, floats, textures
// with offset and scale). Shared materials come from resource files; a renderer's own copy is
// made the first time it asks for its material.
#include "engine/JsonFwd.h"
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class LoadContext;

class Material {
public:
    struct TextureSlot {
        std::string texture;  // resource path of the texture, empty for none
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    // Reads the file form (see engine/README.md); false after reporting bad content to `ctx`.
    bool read(const Json& doc, LoadContext& ctx);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& shaderName() const { return shader_; }
    void setShaderName(std::string s) { shader_ = std::move(s); }
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int q) { renderQueue_ = q; }

    bool hasProperty(const std::string& p) const;
    // Unset properties read as white, 0, no texture, offset 0 and scale 1.
    Color getColor(const std::string& p) const;
    void setColor(const std::string& p, Color c) { colors_[p] = c; }
    float getFloat(const std::string& p) const;
    void setFloat(const std::string& p, float v) { floats_[p] = v; }
    std::string getTexture(const std::string& p) const;
    void setTexture(const std::string& p, std::string texture) { textures_[p].texture = std::move(texture); }
    Vec2 getTextureOffset(const std::string& p) const;
    void setTextureOffset(const std::string& p, Vec2 o) { textures_[p].offset = o; }
    Vec2 getTextureScale(const std::string& p) const;
    void setTextureScale(const std::string& p, Vec2 s) { textures_[p].scale = s; }

    // "_Color", or "_TintColor" when only that is set: the colour a flat renderer tints with.
    Color color() const;
    void setColor(Color c) { setColor("_Color", c); }
    std::string mainTexture() const { return getTexture("_MainTex"); }

    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, TextureSlot>& textures() const { return textures_; }

private:
    std::string name_;
    std::string shader_ = "Diffuse";
    int renderQueue_ = 2000;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TextureSlot> textures_;
};

}  // namespace engine
