/*
 * Opens the plunder ranking popup when the statue is touched. The popup is looked up once in awake
 * and held as a reference until onDestroy clears it. A touch does nothing while the character room
 * is showing.
 */
#include "territory/HeroStatue.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace territory {

namespace {
engine::Transform* underGameScene(const char* path) {
    auto* root = engine::GameObject::find("GameScene");
    // Gives null both for a missing root and for a missing path, so callers need only one check.
    return root ? root->transform()->find(path) : nullptr;
}
}  // namespace

void HeroStatue::describe(engine::TypeInfo<HeroStatue>& t) {
    t.base<engine::Behaviour>();
    t.method("OnTouch", &HeroStatue::OnTouch);
}

void HeroStatue::awake() {
    engine::Transform* popup = underGameScene("UI Root/RN_UI/Popup_PlunderRanking");
    popupPlunderRanking_ = engine::Ref<engine::GameObject>(popup ? popup->gameObject() : nullptr);
}

void HeroStatue::onDestroy() { popupPlunderRanking_ = {}; }

void HeroStatue::OnTouch(engine::GameObject*) {
    engine::Transform* room = underGameScene("UI Root/CharRoomUI");
    if (room && room->gameObject()->activeSelf()) return;
    if (popupPlunderRanking_) popupPlunderRanking_->setActive(true);
    else ELOG_WARN("the statue has no plunder ranking \"GameScene/UI Root/RN_UI/Popup_PlunderRanking\" to open");
}

}  // namespace territory

ENGINE_DESCRIBED(territory::HeroStatue)
