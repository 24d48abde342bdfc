/*
 * Fills the objects "List1", "List2" and so on with copies of the player's followers, walks them
 * in, and plays a compose scene once two different ones are touched. start() builds the copies and
 * has each walk end in rotChange(), which opens touching. touchObject() keeps the first name in
 * curSelectObject and, on a second name, starts one of two variants at random with a delayed call
 * to "com2" or "com4". update() waits until com reads 2 or 4 and the screen is touched, then
 * queues the closing clips.
 */
#include "battle/devscenes/tempTest.h"

#include "battle/CharBattle.h"
#include "battle/SheetRow.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICamera.h"
#include "shell/BlackScreenLoad.h"
#include "shell/CellNumber.h"
#include "shell/DelegateWizard.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "statemachine/StateMachineBehaviour.h"

namespace battle {

namespace {

void playClip(engine::GameObject* g, const std::string& clip) {
    if (auto* a = g ? g->getComponent<engine::Animation>() : nullptr) a->play(clip);
}

// Gives an empty string both without the manager and for an unknown category; find() looks the
// category up without adding it.
std::string clipOf(const std::string& category) {
    auto* hub = models::bremto::QDManager::my.get();
    if (!hub) return {};
    auto it = hub->aniDic.find(category);
    return it == hub->aniDic.end() ? std::string() : it->second;
}

}  // namespace

void tempTest::describe(engine::TypeInfo<tempTest>& t) {
    t.base<engine::Behaviour>();
    t.field("curSelectObject", &tempTest::curSelectObject);
    t.field("isCantouch", &tempTest::isCantouch);
    t.field("com", &tempTest::com);
    // The tween's onComplete and the invoke() calls reach "rotChange", "com2" and "com4" by these
    // strings, so a rename has to change both places.
    t.method("rotChange", &tempTest::rotChange);
    t.method("touchIcon", &tempTest::touchIcon);
    t.method("touchObject", &tempTest::touchObject);
    t.method("com2", &tempTest::com2);
    t.method("com4", &tempTest::com4);
}

void tempTest::start() {
    isCantouch = false;
    com = 0;
    shell::DelegateWizard::uiAllWindowClose();
    auto info = shell::UserData::userInfo;
    auto* hub = models::bremto::QDManager::my.get();
    if (!info || !hub) return;
    for (int i = 0; i < kHeroes; ++i) {
        SheetRow row("follower", "idataindex", shell::CellNumber::eightDigits(info->getCharFollowerDataIndex(i, 0)));
        auto image = row.text("iimageindex");
        auto tmpl = image ? hub->prefabDic.Item(*image) : nullptr;
        engine::GameObject* list = world().find("List" + std::to_string(i + 1));
        // A slot without a prefab or list object is passed over, and the later slots still fill.
        if (!tmpl || !list) continue;
        engine::GameObject* f = world().instantiate(*tmpl);
        f->setActive(false);
        f->transform()->setParent(list->transform(), false);
        f->transform()->setLocalPosition({-5, 0, 0});
        f->transform()->setLocalRotation(engine::Quat::identity());
        f->transform()->setLocalScale(engine::Vec3::one());
        // The copy is still inactive here, so its battle unit, state machine and navigation agent
        // are gone before it is switched on and only the tween moves it.
        if (auto* unit = f->getComponent<CharBattle>()) world().destroyImmediate(unit);
        if (auto* runner = f->getComponent<StateMachine::StateMachineBehaviour>()) world().destroyImmediate(runner);
        if (auto* agent = f->getComponent<engine::NavMeshAgent>()) world().destroyImmediate(agent);
        f->setName(engine::text::withoutClone(f->name()));
        f->setActive(true);
        playClip(f, clipOf("Move01"));
        ELOG_INFO("tempTest 56 Move01 Play");
        engine::tween::Args a;
        // The target is the list object's own origin in local space, so the follower walks from x
        // = -5 to x = 0.
        a.amount = {0, 0, 0};
        a.isLocal = true;
        a.speed = kWalkSpeed;
        a.ease = engine::tween::Ease::Linear;
        a.lookObject = engine::Ref<engine::GameObject>(list);
        a.onComplete = {"rotChange", engine::Ref<engine::GameObject>(gameObject()), engine::Value(f->transform())};
        engine::tween::moveTo(f, a);
    }
}

void tempTest::rotChange(engine::Transform* follower) {
    // The first follower to arrive opens touching for all of them, even while others still walk.
    isCantouch = true;
    if (!follower) return;
    playClip(follower->gameObject(), clipOf("Idle03"));
    engine::tween::Args a;
    a.amount = {0, 0, 0};
    a.isLocal = true;
    a.time = 1;
    engine::tween::rotateTo(follower->gameObject(), a);
}

void tempTest::touchObject(engine::GameObject* touched) {
    if (!isCantouch || !touched) return;
    if (curSelectObject.empty()) {
        curSelectObject = touched->name();
        return;
    }
    // A second touch on the same follower changes nothing, and the first pick stays.
    if (touched->name() == curSelectObject) return;
    curSelectObject.clear();
    const float r = engine::Random::stream("follower-compose").value();
    // A value of 0.7 plays "Compose2" and exactly 0.5 plays "Compose4"; the delayed call must
    // match the variant, since update() picks the closing clips by com.
    if (r > 0.5f) {
        playCompose("Compose2", "2", false);
        invoke("com2", kComposeDelay);
    } else {
        playCompose("Compose4", "4", false);
        invoke("com4", kComposeDelay);
    }
}

// Plays one clip on this object's "Camera" child and one on the "Compose" child of "Hero"; if
// either is missing, the other still plays. A queued clip waits for the running one to end instead
// of cutting it off.
void tempTest::playCompose(const std::string& cameraClip, const std::string& heroClip, bool queued) {
    auto animOf = [this](engine::Transform* parent, const char* child) -> engine::Animation* {
        engine::Transform* t = parent ? parent->find(child) : nullptr;
        return t ? t->gameObject()->getComponent<engine::Animation>() : nullptr;
    };
    engine::GameObject* hero = world().find("Hero");
    for (auto [anim, clip] : {std::pair{animOf(transform(), "Camera"), cameraClip},
                              {animOf(hero ? hero->transform() : nullptr, "Compose"), heroClip}}) {
        if (!anim) continue;
        if (queued)
            anim->playQueued(clip);
        else
            anim->play(clip);
    }
}

void tempTest::update() {
    if (com != 2 && com != 4) return;
    if (engine::ui::UICamera::touchCount() < 1) return;
    if (com == 2)
        playCompose("Compose3", "3", true);
    else
        playCompose("Compose5", "5", true);
    // Back to 0, so that a held touch does not queue the clips again in the next frame.
    com = 0;
}

void tempTest::touchIcon() {
    auto info = shell::UserData::userInfo;
    if (!info || !info->myTerritoryIndex) return;
    SheetRow row("territory", "idataindex", *info->myTerritoryIndex);
    if (auto scene = row.text("iterritoryindex")) shell::BlackScreenLoad::levelLoad(*scene);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::tempTest)
