/*
 * Points the battle camera at a hero slot or at a given object. Both public moves look the camera
 * up by its scene path on each call and pass a position to cameraLookMove, so they do nothing
 * while the battle map is not loaded.
 */
#include "bremto/CameraPoovrint.h"

#include "bremto/BR_CameraZoomMover.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <string>
#include <vector>

namespace models::bremto {

void CameraPoovrint::describe(engine::TypeInfo<CameraPoovrint>& t) {
    t.base<engine::Behaviour>();
    t.method("unitPos", &CameraPoovrint::unitPos);
    t.method("cameraGoPos", &CameraPoovrint::cameraGoPos);
    t.method("enumyPos", &CameraPoovrint::enumyPos);
}

BR_CameraZoomMover* CameraPoovrint::battleCamera() const {
    engine::GameObject* root = world().find("BattleMapRoot");
    if (!root) return nullptr;
    engine::Transform* cam = root->transform()->find("MapInfo/GameCameraParent/Game Camera");
    return cam ? cam->gameObject()->getComponent<BR_CameraZoomMover>() : nullptr;
}

void CameraPoovrint::unitPos(int index) {
    engine::GameObject* root = world().find("Root");
    engine::Transform* players = root ? root->transform()->find("GameB_Scene/UnitSet/Player") : nullptr;
    if (!players) return;
    std::vector<int> filled;
    // One extra entry lets the slots be indexed from 1, like the names "Hero1" and up; entry 0
    // stays null.
    std::vector<engine::Transform*> slots(kHeroSlots + 1, nullptr);
    for (int i = 1; i <= kHeroSlots; ++i) {
        engine::Transform* slot = players->find("Hero" + std::to_string(i));
        if (slot && slot->childCount() > 0) {
            slots[static_cast<size_t>(i)] = slot;
            filled.push_back(i);
        }
    }
    if (filled.empty()) return;
    // An empty slot that was asked for by number falls back to the random choice below.
    if (index >= 1 && index <= kHeroSlots && !slots[static_cast<size_t>(index)]) index = 0;
    int chosen = index;
    if (index < 1 || index > kHeroSlots) {
        // The draw is reduced to a position in filled, so only occupied slots can be chosen. With
        // filled {1, 3, 4}, a value of 0.5 gives 50000, and 50000 % 3 = 2 picks slot 4.
        const auto draw = static_cast<int>(engine::Random::stream("library-camera").value() * 100000.0f);
        chosen = filled[static_cast<size_t>(draw) % filled.size()];
    }
    if (BR_CameraZoomMover* cam = battleCamera())
        cam->cameraLookMove(slots[static_cast<size_t>(chosen)]->child(0)->position());
}

void CameraPoovrint::cameraGoPos(engine::GameObject* target) {
    BR_CameraZoomMover* cam = battleCamera();
    if (cam && target) cam->cameraLookMove(target->transform()->position());
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::CameraPoovrint)
