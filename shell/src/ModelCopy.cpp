/*
 * Makes copies of character templates for display. make and makeWithout clone a template from the
 * QDManager dictionary and strip named components from it, place gives the copy its position and
 * scale, and setLayer moves its descendants to another layer. A new copy is handed back inactive,
 * so the caller has to switch it on.
 */
#include "shell/ModelCopy.h"

#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <string_view>


namespace shell {

engine::GameObject* ModelCopy::make(engine::World& world, const std::string& templateName, bool keepWeaponSupport) {
    // make keeps this component by leaving off the last entry of the list, so the name must stay
    // last; the assert turns a reordering into a compile error.
    static_assert(std::string_view(kStripped[std::size(kStripped) - 1]) == "WeaponSupport");
    std::span<const char* const> stripped(kStripped);
    return makeWithout(world, templateName, keepWeaponSupport ? stripped.first(stripped.size() - 1) : stripped);
}

engine::GameObject* ModelCopy::makeWithout(engine::World& world, const std::string& templateName,
                                           std::span<const char* const> stripped) {
    auto& hub = models::bremto::QDManager::my;
    auto tpl = hub ? hub->prefabDic.Item(templateName) : nullptr;
    if (!tpl) {
        ELOG_ERROR("model copy: no template \"{}\" to show", templateName);
        return nullptr;
    }
    engine::GameObject* copy = world.instantiate(*tpl);
    if (!copy) return nullptr;
    copy->setActive(false);
    for (const char* part : stripped)
        if (auto* c = copy->getComponent(part)) world.destroyImmediate(c);
    return copy;
}

float ModelCopy::place(engine::GameObject& copy) {
    auto* model = copy.getComponent<models::bremto::OvrinChar>();
    // A copy without an OvrinChar gets scale 1, the default position and a returned rotation of 0.
    const float scale = model ? model->PopupMonsterScale() : 1.0f;
    copy.transform()->setLocalPosition(model ? model->PopupLocalPos() : engine::Vec3{});
    copy.transform()->setLocalScale({scale, scale, scale});
    // The rotation is only returned, not applied; turning the copy is left to the caller.
    return model ? model->PopupMonsterRotY() : 0.0f;
}

// The root keeps its own layer; only the objects below it are changed, at whatever depth.
void ModelCopy::setLayer(engine::Transform* root, int layer) {
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->child(i);
        if (child->childCount() > 0) setLayer(child, layer);
        child->gameObject()->setLayer(layer);
    }
}

}  // namespace shell
