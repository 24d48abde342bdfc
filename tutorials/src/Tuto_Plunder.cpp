/*
 * Leads the player through a first plunder in two routines joined by the search. Enabling the
 * panel starts the first, which shows a text, waits for a tap and points at the plunder button.
 * SearchEnd starts the second, which stops the first, goes through the remaining texts, records
 * the tutorial and closes the panel. Both wait on one shared flag: tapWait sets it and a touch
 * clears it, so only one of them may run at a time.
 */
#include "tutorials/Tuto_Plunder.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "shell/CustomDelegate.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>

namespace tutorials {

namespace wait = engine::wait;

namespace {

// Returns null when the root or the path is missing and logs nothing; the caller decides whether
// that is an error.
engine::GameObject* underGameScene(const std::string& path) {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Accepts an empty reference, so an overlay object that was not found is skipped and the routines
// run on.
void show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->setActive(on);
}

}  // namespace

void Tuto_Plunder::describe(engine::TypeInfo<Tuto_Plunder>& t) {
    t.base<engine::Behaviour>();
    t.field("_bSearchEnd", &Tuto_Plunder::_bSearchEnd);
    t.method("Touch", &Tuto_Plunder::Touch);
    t.method("TouchCollider", &Tuto_Plunder::TouchCollider);
    t.method("SearchEnd", &Tuto_Plunder::SearchEnd);
    t.routine("Start_TutoPlunder", &Tuto_Plunder::Start_TutoPlunder);
    t.routine("FindPlunder", &Tuto_Plunder::FindPlunder);
}

void Tuto_Plunder::onEnable() {
    const std::string base = std::string(kPanelPath) + "/";
    auto find = [&](const char* name) {
        engine::GameObject* g = underGameScene(base + name);
        if (!g) ELOG_ERROR("content error: the plunder overlay has no \"{}\"", name);
        return engine::Ref<engine::GameObject>(g);
    };
    _objMainCollider = find("MainCollider");
    _objPlunderCollider = find("PlunderCollider");
    _objPlunderCollider1 = find("PlunderCollider_1");
    _objPlunderCollider2 = find("PlunderCollider_2");
    _objPlunderCollider3 = find("PlunderCollider_3");
    _objArrow = find("TutorialGuide");
    // Everything starts hidden, whatever the scene had set; the routines switch on what they need.
    for (auto* g : {&_objMainCollider, &_objPlunderCollider, &_objPlunderCollider1, &_objPlunderCollider2, &_objPlunderCollider3, &_objArrow})
        show(*g, false);
    // The flag outlives a disabling, so a panel enabled again after the search stays hidden and
    // does not start over.
    if (_bSearchEnd) {
        ELOG_INFO("plunder overlay: shown after the search ended; nothing starts");
        return;
    }
    ELOG_INFO("plunder overlay: shown");
    startRoutine("Start_TutoPlunder");
}

// The routines stop with the panel; nothing of the overlay stays on screen, the six objects are
// found again at the next enabling, and the two flags keep their values.
void Tuto_Plunder::onDisable() {
    _bTouchEnable = false;
    waitingAtHome_ = false;
    removeText();
    pointAtButton(false);
    _objMainCollider.reset();
    _objPlunderCollider.reset();
    _objPlunderCollider1.reset();
    _objPlunderCollider2.reset();
    _objPlunderCollider3.reset();
    _objArrow.reset();
}

// While the first routine waits for the player, the main collider follows the hub: on while the
// hub is active, off elsewhere. A missing hub counts as elsewhere. The comparison avoids setting
// the same state in every frame.
void Tuto_Plunder::update() {
    if (!waitingAtHome_ || !_objMainCollider) return;
    engine::GameObject* hub = underGameScene(kHub);
    const bool home = hub && hub->activeInHierarchy();
    if (_objMainCollider->activeSelf() != home) _objMainCollider->setActive(home);
}

// A touch while no routine waits is not saved up, because tapWait sets the flag afresh.
void Tuto_Plunder::Touch() {
    if (_bTouchEnable) _bTouchEnable = false;
}

void Tuto_Plunder::TouchCollider(engine::GameObject*) { Touch(); }

void Tuto_Plunder::SearchEnd() {
    // Set before the routine starts, since the unlock callback of the first routine tests it and
    // may still be pending.
    _bSearchEnd = true;
    ELOG_INFO("plunder overlay: the plunder search ended");
    startRoutine("FindPlunder");
}

// The flag is raised when this is called, before the wait begins, so each wait needs a new tap.
engine::wait::Awaiter Tuto_Plunder::tapWait() {
    _bTouchEnable = true;
    return wait::until([this] { return !_bTouchEnable; });
}

void Tuto_Plunder::showText(int row) {
    // One box at a time: the old one goes before the new one is asked for.
    removeText();
    textBox_ = engine::Ref<engine::GameObject>(TutorialManager::textBox(kSheet, row, TutorialManager::uiCamera("plunder overlay")));
}

void Tuto_Plunder::removeText() {
    // The box is told to despawn and then forgotten, so a second call finds nothing and does
    // nothing.
    if (textBox_) textBox_->sendMessage("despawn");
    textBox_.reset();
}

// The pooled guide arrow with its ring beside the plunder button's badge.
void Tuto_Plunder::pointAtButton(bool on) {
    // The manager as found before: when the run ends it may be gone before this panel.
    TutorialManager* m = on ? TutorialManager::My() : TutorialManager::my.get();
    // The stored state makes repeated calls harmless, which matters because FindPlunder and
    // onDisable both switch the arrow off.
    if (!m || arrowOnButton_ == on) return;
    m->tutorialGuideSetActive(on, kButton, on);
    arrowOnButton_ = on;
}

// Moves and dresses the overlay's own arrow, not the pooled one at the button. Missing child parts
// are skipped, and the arrow is shown last, once it is in place.
void Tuto_Plunder::placeArrow(engine::Vec3 localPosition, bool ring, const char* sprite) {
    if (!_objArrow) return;
    engine::Transform* arrow = _objArrow->transform();
    arrow->setLocalPosition(localPosition);
    if (engine::Transform* r = arrow->find("round")) r->gameObject()->setActive(ring);
    engine::Transform* picture = arrow->find("Sprite");
    if (auto* s = picture ? picture->gameObject()->getComponent<engine::ui::Sprite>() : nullptr) s->setSpriteName(sprite);
    _objArrow->setActive(true);
}

engine::Routine Tuto_Plunder::Start_TutoPlunder() {
    show(_objMainCollider, true);
    // Hands the collider over to update, which hides it again if the player is not at the hub.
    waitingAtHome_ = true;
    co_await wait::seconds(kFirstWait);
    showText(0);
    co_await tapWait();
    removeText();
    // The arrow comes once the badge has opened, unless the search has ended meanwhile.
    engine::Ref<Tuto_Plunder> self(this);
    // The callback may run long after this routine has ended. It holds a reference instead of the
    // bare object, so it can check that the panel still exists and is shown before it touches it.
    const shell::CustomDelegate arrow([self] {
        if (self && self->gameObject()->activeInHierarchy() && !self->_bSearchEnd) self->pointAtButton(true);
    });
    // Without a manager there is no unlocking to wait for, so the callback runs at once.
    if (TutorialManager* m = TutorialManager::My())
        m->tutorialUnLock(kButton, arrow);
    else
        arrow();
}

engine::Routine Tuto_Plunder::FindPlunder() {
    // Comes first because both routines wait on the same flag; a tap meant for this one would
    // otherwise wake the other too.
    stopRoutine("Start_TutoPlunder");
    removeText();
    _bTouchEnable = false;
    pointAtButton(false);
    // Must be off before the collider is hidden, or update would switch it on again at the hub.
    waitingAtHome_ = false;
    show(_objMainCollider, false);
    // All four go on for the texts that follow; two of them go off again at the last one.
    for (auto* g : {&_objPlunderCollider, &_objPlunderCollider1, &_objPlunderCollider2, &_objPlunderCollider3}) show(*g, true);
    showText(1);
    co_await tapWait();
    removeText();
    showText(2);
    placeArrow(kArrowFirst, false, "GuideArrowC");
    co_await tapWait();
    removeText();
    showText(3);
    co_await tapWait();
    removeText();
    showText(4);
    show(_objPlunderCollider3, false);
    show(_objPlunderCollider, false);
    placeArrow(kArrowLast, true, "GuideArrow");
    // The last text ends by time, not by a tap.
    co_await wait::seconds(kRecordWait);
    removeText();
    ELOG_INFO("plunder overlay: state {}", static_cast<int>(cutscenes::E_TUTORIAL_STATE::TS_PLUNDER));
    record();
    co_await wait::seconds(kCloseWait);
    // Hidden while the reference is still held, because switching the panel off leads to
    // onDisable, which drops it.
    show(_objArrow, false);
    gameObject()->setActive(false);
}

// Listed whatever the server answers: the overlay never runs twice for one search.
void Tuto_Plunder::record() {
    if (!shell::VelLib::setTutorialListUpdate(kId)) {
        auto* u = shell::UserData::userInfo.get();
        // The search keeps the id from being listed twice, and without user info there is no list
        // to add to.
        if (u && std::find(u->tutorialListInfo.begin(), u->tutorialListInfo.end(), kId) == u->tutorialListInfo.end()) {
            ELOG_WARN("plunder overlay: the server did not take {}; it is listed here all the same", kId);
            u->tutorialListInfo.push_back(kId);
        }
    }
    ELOG_INFO("plunder overlay: tutorial {} recorded", kId);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::Tuto_Plunder)
