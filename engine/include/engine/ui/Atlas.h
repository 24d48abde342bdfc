#pragma once
// A texture atlas: a texture and the named sprites cut from it. Atlases are content: a file
// "NAME.atlas" (JSON) under the resources, loaded by its resource path or by its name:
//   {"texture": "Xo/ovrin/Atlas/Public/Public",
//    "sprites": [{"name": "ItemIcon_None", "x": 0, "y": 0, "width": 64, "height": 64,
//                 "border": [l, b, r, t], "padding": [l, b, r, t]}]}
#include "engine/Math.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class LoadContext;
class World;
}

namespace engine::ui {

struct SpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    Vec4 border;   // left, bottom, right, top (for sliced sprites)
    Vec4 padding;  // left, bottom, right, top
};

class Atlas {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::string& texture() const { return texture_; }
    // Sprites in content order.
    const std::vector<SpriteData>& sprites() const { return sprites_; }
    const SpriteData* sprite(const std::string& name) const;
    // Every sprite name, sorted.
    std::vector<std::string> spriteNames() const;

    // By resource path ("Xo/ovrin/Atlas/Public/Public") or by name ("Public"); none (logged
    // when `logMissing`) when there is no such atlas or it is malformed. Loaded once per world.
    static std::shared_ptr<const Atlas> load(World& w, const std::string& pathOrName, bool logMissing = true);
    static std::shared_ptr<const Atlas> load(const std::string& pathOrName, bool logMissing = true);
    // Every atlas below a folder, sorted by path.
    static std::vector<std::shared_ptr<const Atlas>> loadAll(World& w, const std::string& folder);
    // Parses an atlas file's text; none (logged) when malformed.
    static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& path);
    // The same, reporting into `ctx` (the content check).
    static std::shared_ptr<Atlas> read(const std::string& text, const std::string& path, LoadContext& ctx);

private:
    std::string name_, path_, texture_;
    std::vector<SpriteData> sprites_;
    std::unordered_map<std::string, size_t> index_;
};

// The content check: every atlas file under Resources read as the game reads it; the errors found.
int checkAtlases(World& w);

}  // namespace engine::ui
