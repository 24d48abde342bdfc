#pragma once
// What a frame shows: the enabled cameras and renderers, the shared materials loaded by path,
// and the render settings. The software renderer reads it; nothing here draws.
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class Camera;
class Renderer;

class RenderWorld {
public:
    explicit RenderWorld(World& w) : world_(w) {}
    static RenderWorld& of(World& w);

    void add(Camera* c);
    void remove(Camera* c);
    void add(Renderer* r);
    void remove(Renderer* r);
    // By depth, then creation order.
    std::vector<Camera*> cameras() const;
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // The shared material at a resource path ("QD/Materials/..."); none, logged, when missing
    // or unreadable.
    std::shared_ptr<Material> material(const std::string& path);

    RenderSettings settings;

private:
    World& world_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
};

// The content check: every material file under Resources; the errors found.
int checkMaterials(World& w);

}  // namespace engine
