#pragma once
// A widget showing a whole texture (or the part of it given by the uv rectangle).
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

class Texture : public Widget {
public:
    static void describe(TypeInfo<Texture>& t);

    // Resource path of the image.
    const std::string& mainTexture() const { return texture_; }
    void setMainTexture(const std::string& path) { texture_ = path; }
    // x, y, width, height in 0..1 of the texture.
    Vec4 uvRect() const { return uvRect_; }
    void setUvRect(Vec4 r) { uvRect_ = r; }

private:
    std::string texture_;
    Vec4 uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
