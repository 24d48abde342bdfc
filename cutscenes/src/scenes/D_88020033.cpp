/*
 * Adds one extra figure to the scene's characters, copied from the template kExtra without its
 * battle, navigation and state machine parts. AddChar places it under "Character", gives it a
 * weapon and plays a standing clip.
 */
#include "cutscenes/scenes/D_88020033.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "models/MorvaneCharacters.h"
#include "shell/ModelCopy.h"

namespace cutscenes {

namespace {

// It stands still: no battle parts, no navigation agent, no state machine.
constexpr const char* kStillParts[] = {"CharBattle", "NavMeshAgent", "StateMachineBehaviour"};

}  // namespace

void D_88020033::describe(engine::TypeInfo<D_88020033>& t) { t.base<Direction_2DScene>(); }

void D_88020033::AddChar() {
    engine::Transform* parent = transform()->find("Character");
    // No copy is made without a parent to hold it, and the message below covers both a missing
    // parent and a failed copy.
    engine::GameObject* actor = parent ? shell::ModelCopy::makeWithout(world(), kExtra, kStillParts) : nullptr;
    if (!actor) {
        ELOG_ERROR("content error: cut-scene {} has no model template \"{}\"", _strSceneName, kExtra);
        return;
    }
    // Only a copy that was really made is listed, so this step adds no null entry. It takes the
    // next index after those already there.
    _lstCharTra.emplace_back(actor->transform());
    // Switched off until parent, position, heading, scale and name are set, so the figure first
    // appears in its final place. Weapon and clip follow once it is active.
    actor->setActive(false);
    actor->transform()->setParent(parent, false);
    actor->transform()->setLocalPosition(kExtraPlace);
    actor->transform()->setLocalEulerAngles({0, kExtraHeading, 0});
    actor->transform()->setLocalScale({1, 1, 1});
    actor->setName(engine::text::withoutClone(actor->name()));
    actor->setActive(true);
    if (auto* model = actor->getComponent<models::MorvaneCharacters>()) {
        model->weaponSet(kExtraWeapon, 46);
        model->animationPlay("Idle03");
    } else {
        ELOG_ERROR("content error: cut-scene {}: \"{}\" has no character model", _strSceneName, kExtra);
    }
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020033)
