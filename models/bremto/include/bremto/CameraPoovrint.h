#pragma once
// Animation events that glide the library's battle camera to a hero of the library's battle
// layout ("Root/GameB_Scene/UnitSet/Player/Hero1".."Hero17") or to an object.
#include "engine/Component.h"

namespace models::bremto {

class BR_CameraZoomMover;

class CameraPoovrint : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CameraPoovrint>& t);
    static constexpr int kHeroSlots = 17;

    // A filled slot 1 to 17 picks that slot; an empty one counts as index 0; any other index picks
    // a random filled slot. Without a filled slot, or without the battle camera, nothing moves.
    void unitPos(int index);
    void cameraGoPos(engine::GameObject* target);
    void enumyPos() {}

private:
    // The mover on "BattleMapRoot"'s "MapInfo/GameCameraParent/Game Camera", or none.
    BR_CameraZoomMover* battleCamera() const;
};

}  // namespace models::bremto
