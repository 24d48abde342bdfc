#include "territory/DefenceDeckUI.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace territory {

void DefenceDeckUI::describe(engine::TypeInfo<DefenceDeckUI>& t) {
    t.base<engine::Behaviour>();
    t.field("BuildPoint", &DefenceDeckUI::BuildPoint);
}

DefenceDeckUI* DefenceDeckUI::find() {
    auto* root = engine::GameObject::find("GameScene");
    auto* panel = root ? root->transform()->find("UI Root/VelUI/DefenseDeckUI") : nullptr;
    return panel ? panel->gameObject()->getComponent<DefenceDeckUI>() : nullptr;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::DefenceDeckUI)
