#pragma once
// A world with the asset hub, a hero weapon, its off-hand twin, a hero's animation template and
// the animation-name dictionary, for the character model tests.
#include "engine/TestLoop.h"

#include <string>

namespace engine {
class GameObject;
}
namespace models::bremto {
class QDManager;
}

namespace model_testing {

// Clips "01" to "06", "08" and "41" (no "07"); clip "04" ("Attack01") fires ovrinCharEvent
// "sendDamage" at 0.1 s and lasts 0.3 s, "06" ("Victory01") lasts 0.5 s.
extern const char* kClipList;

struct ModelWorld {
    explicit ModelWorld(int weaponType = 0, bool offHandListed = true);

    // A model root named `name` with `slots` weapon anchors "Slot0", "Slot1", ...
    engine::GameObject* model(const std::string& name, int slots);

    engine::TestLoop loop;
    models::bremto::QDManager* hub = nullptr;
};

}  // namespace model_testing
