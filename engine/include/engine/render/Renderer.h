#pragma once
// Something drawn: an ordered list of materials. `sharedMaterial(s)` are the materials loaded
// by path, shared by every renderer that names them; `material(s)` give this renderer its own
// copies (made once, on first use) so changing them touches nothing else.
#include "engine/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

class Renderer : public Behaviour {
public:
    static void describe(TypeInfo<Renderer>& t);

    // First material, or none.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

    // This renderer's own copies.
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
    const std::vector<std::shared_ptr<Material>>& materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> ms) { setSharedMaterials(std::move(ms)); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void makeOwn();
    std::vector<ResourcePath> paths_;  // from content: "materials"
    std::vector<std::shared_ptr<Material>> materials_;
    bool own_ = false;
};

}  // namespace engine
