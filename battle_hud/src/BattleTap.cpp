/*
 * Turns a touch or click on the battle map into one of three orders: aim the selected skill, move
 * the selected character's leader, or show a castle weapon's range. Input that passes the gate
 * becomes a ray through the game camera, and the object it hits is handed on with the hit point.
 * The choice of order rests on the static selections of the skill and character icons, with a
 * skill going before a character.
 */
#include "battle_hud/BattleTap.h"

#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleSkillIcon.h"
#include "battle_hud/BattleUI.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "battle/TutorialLink.h"

#include <limits>
#include <string>

namespace battle_hud {

namespace {

bool inTutorial() { return battle::TutorialLink::guided(); }

// Names are compared in full, so a collider called "Raid2" is not ground, and a tap on it is
// dropped once something is selected.
bool isGround(const std::string& name) { return name == "Raid" || name == "Raid3"; }

// A marker that is already gone is no error, so this can be called again after an earlier tap
// removed it.
void destroyNamed(engine::World& world, const char* name) {
    if (engine::GameObject* marker = engine::GameObject::find(name)) world.destroy(marker);
}

}  // namespace

BattleTap::BattleTap(BattleUI& h) : hud(h), world(h.world()) {}

// A finger on the screen (a lifted one no longer counts) or the mouse pressed in this frame, a
// map loaded, and the touch not on a HUD widget.
bool BattleTap::gate() const {
    const engine::Input& input = world.input();
    bool touching = false;
    for (const engine::Touch& t : input.touches())
        if (t.phase != engine::Touch::Phase::Ended && t.phase != engine::Touch::Phase::Canceled) touching = true;
    if (!touching && !input.mouseButtonDown(0)) return false;
    if (!engine::GameObject::find("Mapinfo")) return false;
    return !engine::ui::UICamera::isOverUI();
}

void BattleTap::frame() {
    if (!gate()) return;
    // The gate has just found this object, so it is used without a null check; the camera below it
    // may still be missing.
    engine::GameObject* map = engine::GameObject::find("Mapinfo");
    engine::Transform* eye = map->transform()->find("Camera/Game Camera");
    auto* camera = eye ? eye->gameObject()->getComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const engine::ui::TouchInfo* touch = engine::ui::UICamera::currentTouch();
    const engine::Vec2 at = touch ? touch->position : world.input().mousePosition();
    const auto& screen = world.screen();
    // Viewport coordinates run from 0 to 1 at every resolution: a touch at (480, 540) on a 1920 by
    // 1080 screen becomes (0.25, 0.5).
    const engine::Ray ray = camera->viewportPointToRay(
        {at.x / static_cast<float>(screen.width), at.y / static_cast<float>(screen.height), 0});
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(ray, hit) || !hit.collider) return;
    act(*hit.collider->gameObject(), hit.point);
}

void BattleTap::act(engine::GameObject& hit, engine::Vec3 point) {
    // With nothing selected, the tap is handled ahead of the stage and ground checks, so the point
    // may come from a hit on any collider.
    if (!BattleSkillIcon::curSelectSkill && !BattleCharIcon::curSelectChar) {
        showCastleWeaponRange(point);
        return;
    }
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    // The tutorial is let through because moveHero itself sets off the battle start there. A
    // missing stage does not end the tap here; aimSkill makes its own, stricter test.
    if (stage && !inTutorial() && !stage->isBattleStart) return;
    if (!isGround(hit.name())) return;
    if (BattleSkillIcon::curSelectSkill) aimSkill(hit, point);
    else moveHero(point);
}

// In a boss map the whole "Raid3" ground aims at the boss's fixed point.
void BattleTap::aimSkill(const engine::GameObject& hit, engine::Vec3 point) {
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    if (!inTutorial() && !(stage && stage->isStart)) return;
    engine::Vec3 target = point;
    if (hit.name() == "Raid3") {
        engine::GameObject* root = engine::GameObject::find("BattleMapRoot");
        engine::Transform* boss = root ? root->transform()->find(kBossPoint) : nullptr;
        // Without the boss point the error is logged and the skill is still sent the tapped point.
        if (boss) target = boss->position();
        else ELOG_ERROR("content error: no \"BattleMapRoot/{}\" to aim the skill at", kBossPoint);
    }
    BattleSkillIcon::curSelectSkill->gameObject()->sendMessage("skillUse", engine::Value(target));
    if (inTutorial()) destroyNamed(world, "SkillTG");
}

void BattleTap::moveHero(engine::Vec3 point) {
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    if (inTutorial() && stage && !stage->isStart) {
        // Until the tutorial battle starts, a tap farther than kTutorialReach from kTutorialPoint
        // is ignored. A nearer one schedules the start and the closing of the popup, then goes on
        // to move the hero as well.
        if ((point - kTutorialPoint).magnitude() > kTutorialReach) return;
        destroyNamed(world, "TowerTG");
        stage->invoke("battleStart", kTutorialStartDelay);
        hud.invoke("tutorialPopupClose", kTutorialPopupDelay);
    }
    battle::CharUnit* group = BattleCharIcon::curSelectChar->group();
    auto* leader = group ? dynamic_cast<battle::CharBattle*>(group->Char()) : nullptr;
    if (!leader) return;
    leader->setParameter("isAI", engine::Value(false));
    leader->setParameter("isPlayerMove", engine::Value(true));
    leader->setParameter("MoveV3", engine::Value(point));
    leader->setParameter("AnyState", engine::Value(true));
}

// The nearest castle weapon, the earlier one on a tie, shows its range when close enough; this
// works before the battle has begun too.
void BattleTap::showCastleWeaponRange(engine::Vec3 point) {
    battle::OvrinBehaviourScript* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& entry : battle::OvrinBehaviourScript::OvrinScriptList()) {
        if (!entry || entry->gameObject()->name().find("castleweapon") == std::string::npos) continue;
        const float d = (entry->transform()->position() - point).magnitude();
        // The strict comparison keeps the earlier entry: with distances 4, 2 and 2 the second one
        // stays best.
        if (d < nearest) {
            nearest = d;
            best = entry.get();
        }
    }
    if (best && nearest < kRangeReach) best->gameObject()->sendMessage("castleWeaponRangeView");
}

}  // namespace battle_hud
