/*
 * Leads a new player through eleven steps in the hero room and on the stage map, one routine per
 * step, with text boxes, a guide arrow and waits for particular buttons. `creation` loads the home
 * scene and resumes after the latest recorded step; each step but the last ends in
 * `nextTutorialStep`, which records it and starts its successor. The handshake with the screens is
 * `nextButtonName`: a wait stores or expects a button's name, and `buttonTouch` answers with that
 * name plus ":End". `tempGO` holds the open text box and `tempGuideTarget` the arrow's last
 * target, so a step has to close one before it opens the next.
 */
#include "tutorials/CharRoomTutorialControll.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchArea.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HomeScene.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>
#include <array>

namespace tutorials {

namespace wait = engine::wait;
using shell::UserData;

// True from `creation` until `charRoomTutorialEnd`.
bool CharRoomTutorialControll::isCharRoomTutorial = false;
engine::Ref<CharRoomTutorialControll> CharRoomTutorialControll::my;

namespace {

constexpr const char* kFollowersSheet = "88010003";
constexpr const char* kInventorySheet = "88010004";
constexpr const char* kSkillsSheet = "88010005";
constexpr const char* kFormationSheet = "88010006";
constexpr double kPoll = 0.1;
constexpr const char* kHomeMark = "110100";
constexpr const char* kHubButton = "Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE";
constexpr const char* kRegionName = "WorldMap Root/OM_WM_ALL/WM_001/ButtonParent/1/Mark/Button/Name";
constexpr const char* kTempIconName = "TempTutorialButton1543002";
// The hero window's tabs in the order the chain opens them.
constexpr std::array<const char*, 5> kTabs{"ON_Button_D", "ON_Button_A", "ON_Button_C", "ON_Button_B", "ON_Button_E"};
const engine::Vec3 kSideways{0, 0, 90};

// Turns a step id into the name registered in `describe`: "151000" becomes "tutorial151000". A new
// step needs its id in `stepIds` as well as a routine under that name.
std::string routineOf(const std::string& step) { return "tutorial" + step; }

TutorialManager* manager() { return TutorialManager::My(); }

// Null when there is no manager, no entry under that name, or an entry whose object is gone.
engine::Transform* badgeOf(const std::string& name) {
    TutorialManager* m = manager();
    if (!m) return nullptr;
    auto it = m->tutorialLockIconDic.find(name);
    return it != m->tutorialLockIconDic.end() && it->second ? it->second->transform() : nullptr;
}

}  // namespace

void CharRoomTutorialControll::describe(engine::TypeInfo<CharRoomTutorialControll>& t) {
    t.base<engine::Behaviour>();
    t.method("buttonTouch", &CharRoomTutorialControll::buttonTouch);
    t.routine("tutorial151000", &CharRoomTutorialControll::tutorial151000);
    t.routine("tutorial151500", &CharRoomTutorialControll::tutorial151500);
    t.routine("tutorial152000", &CharRoomTutorialControll::tutorial152000);
    t.routine("tutorial152500", &CharRoomTutorialControll::tutorial152500);
    t.routine("tutorial153000", &CharRoomTutorialControll::tutorial153000);
    t.routine("tutorial153300", &CharRoomTutorialControll::tutorial153300);
    t.routine("tutorial153600", &CharRoomTutorialControll::tutorial153600);
    t.routine("tutorial153900", &CharRoomTutorialControll::tutorial153900);
    t.routine("tutorial154000", &CharRoomTutorialControll::tutorial154000);
    t.routine("tutorial154300", &CharRoomTutorialControll::tutorial154300);
    t.routine("tutorial154600", &CharRoomTutorialControll::tutorial154600);
}

// The order of this list is the order of play; `successor` and `resumeRoutine` both work from
// positions in it.
const std::vector<std::string>& CharRoomTutorialControll::stepIds() {
    static const std::vector<std::string> ids{"151000", "151500", "152000", "152500", "153000", "153300",
                                              "153600", "153900", "154000", "154300", "154600"};
    return ids;
}

// "151000" gives "tutorial151500". An unknown id, and the last one too, leads back to the first
// step, so the last step must not end through `nextTutorialStep`.
std::string CharRoomTutorialControll::successor(const std::string& step) {
    const auto& ids = stepIds();
    auto it = std::find(ids.begin(), ids.end(), step);
    if (it == ids.end() || it + 1 == ids.end()) return routineOf(ids.front());
    return routineOf(*(it + 1));
}

// Walks from the end of the list and starts one before the last id. With "151000" and "152000"
// recorded, it meets "152000" first and returns "tutorial152500". Gaps in the record do not
// matter. An empty result means that none of the steps is recorded.
std::string CharRoomTutorialControll::resumeRoutine(const std::vector<std::string>& recorded) {
    const auto& ids = stepIds();
    // The latest recorded step decides; the last step is never recorded.
    for (auto it = ids.rbegin() + 1; it != ids.rend(); ++it)
        if (std::find(recorded.begin(), recorded.end(), *it) != recorded.end()) return successor(*it);
    return "";
}

// `creation` is not registered by name, so the routine itself is handed over with its label.
void CharRoomTutorialControll::start() { startRoutine("creation", creation()); }

void CharRoomTutorialControll::onDestroy() {
    if (my.get() == this) my.reset();
    tempGO.reset();
    tempGuideTarget.reset();
}

engine::Routine CharRoomTutorialControll::creation() {
    engine::GameObject* uiRoot = engine::GameObject::find("UI Root");
    engine::Transform* camera = uiRoot ? uiRoot->transform()->find("UI Camera") : nullptr;
    labelCamera = camera ? camera->gameObject()->getComponent<engine::Camera>() : nullptr;
    if (!labelCamera) ELOG_ERROR("content error: no camera \"UI Camera\" under \"UI Root\"; the chain's text boxes stay hidden");
    my = engine::Ref<CharRoomTutorialControll>(this);
    isCharRoomTutorial = true;
    nextButtonName = "";
    // Has to come before the load on the next line, which would otherwise take this object away
    // with the old scene.
    world().dontDestroyOnLoad(gameObject());
    shell::BlackScreenLoad::levelLoad(shell::homeScene());
    co_await wait::seconds(kPoll);
    // Read after a short wait, once the load has been requested. A recorded step leads straight to
    // its successor and leaves the formation alone.
    const std::string resume = resumeRoutine(UserData::userInfo->tutorialListInfo);
    if (!resume.empty()) {
        startRoutine(resume);
        co_return;
    }
    // A new player: the formation starts with the second hero alone at the front.
    auto& cells = UserData::userInfo->battlePosition;
    // A cell holds a hero's number counted from 1, or 0 for empty, so cell 6 gets hero 2. Later
    // steps add hero 1 in cell 7 and hero 3 in cell 8.
    cells[1] = 0;
    cells[4] = 0;
    cells[2] = 0;
    cells[6] = 2;
    UserData::save_BattlePosition(nullptr);
    startRoutine("tutorial151000");
}

// The answering half of the handshake. A wait for "Skill0" ends when this is called with "Skill0",
// which stores "Skill0:End". Another button stores its own name and the wait goes on.
void CharRoomTutorialControll::buttonTouch(const std::string& buttonName) {
    nextButtonName = buttonName + ":End";
}

// The sound plays even when there is no box. `tempGO` is cleared only if it is the box being
// closed, so a newer one stays known.
void CharRoomTutorialControll::textBoxDestory(engine::GameObject* boxGo) {
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("scripttap");
    // The box is the shared pool's label: it goes back to the pool.
    if (boxGo) boxGo->sendMessage("despawn");
    if (tempGO.get() == boxGo) tempGO.reset();
}

// Opens the hero room for the player by sending a click to the hub button. Used when a step begins
// without the room already open.
void CharRoomTutorialControll::tutoCharRoomView() {
    nextButtonName = "ButtonE";
    engine::GameObject* hub = engine::GameObject::find("MainUI");
    engine::Transform* button = hub ? hub->transform()->find(kHubButton) : nullptr;
    if (!button) {
        ELOG_ERROR("first-play chain: no hub button \"MainUI/{}\" to open the hero room with", kHubButton);
        return;
    }
    button->gameObject()->sendMessage("OnClick");
}

// Hides the badges of the first `unLockNum` tabs in the order of `kTabs`, which is the order of
// unlocking and not that of the letters: 3 hides D, A and C.
void CharRoomTutorialControll::tutoCharRoomUnLock(int unLockNum) {
    for (int i = 0; i < unLockNum && i < static_cast<int>(kTabs.size()); ++i) hideBadge(kTabs[static_cast<size_t>(i)]);
}

// Has to be the last act of a step, because the next routine starts right here. Clearing `isStart`
// tells the following steps that the player came from the previous one, so they skip rebuilding
// the screens.
void CharRoomTutorialControll::nextTutorialStep() {
    isStart = false;
    ELOG_INFO("first-play chain: step {} recorded", curTutorialStep);
    TutorialManager::record(curTutorialStep);
    startRoutine(successor(curTutorialStep));
}

void CharRoomTutorialControll::charRoomTutorialEnd() {
    nextButtonName = "";
    isCharRoomTutorial = false;
    if (TutorialManager* m = manager()) m->endTutorial();
}

// ---- building blocks

void CharRoomTutorialControll::showRow(const char* sheet, int row) {
    // Replaces the reference in `tempGO` without closing the old box; the caller has to have
    // closed it.
    tempGO = TutorialManager::textBox(sheet, row, labelCamera.get());
}

bool CharRoomTutorialControll::atHome() const {
    const engine::Scene* scene = world().activeScene();
    return scene && scene->name().find(kHomeMark) != std::string::npos;
}

bool CharRoomTutorialControll::touching() const {
    const engine::Input& input = world().input();
    return input.touchCount() > 0 || input.mouseButton(0);
}

// The half second keeps the touch that closed the previous box from closing this one at once. A
// finger still down after it does count, so holding it runs through the boxes at that pace.
engine::Routine CharRoomTutorialControll::touchToClose() {
    co_await wait::seconds(0.5);
    if (!touching()) co_await wait::until([this] { return touching(); });
    textBoxDestory(tempGO.get());
}

engine::Routine CharRoomTutorialControll::rowToClose(const char* sheet, int row) {
    showRow(sheet, row);
    co_await startRoutine(touchToClose());
}

// Use this when nothing else announces the button. It overwrites `nextButtonName`, so an answer
// given earlier is lost and the player has to press again.
engine::wait::Awaiter CharRoomTutorialControll::waitFor(const std::string& button) {
    nextButtonName = button;
    return reported(button);
}

// Waits without writing the name. It suits the places where the name is set elsewhere, as by the
// callback in `unlock`. The text to compare is built once and kept in the condition.
engine::wait::Awaiter CharRoomTutorialControll::reported(const std::string& button) {
    return wait::until([this, done = button + ":End"] { return nextButtonName == done; });
}

// Serves to notice a selection: the mark on the entry becomes active when it is chosen. The
// condition holds a `Ref`, so a target destroyed during the wait is not touched. For a null target
// the condition stays false.
engine::wait::Awaiter CharRoomTutorialControll::untilShown(engine::Transform* target) {
    engine::Ref<engine::GameObject> shown(target ? target->gameObject() : nullptr);
    return wait::until([shown] { return shown && shown->activeSelf(); });
}

// Takes its name by value because the routine goes on after the caller's argument may be gone. The
// other waiting helpers with string parameters do the same.
engine::Routine CharRoomTutorialControll::pollFor(std::string name) {
    while (!engine::GameObject::find(name)) co_await wait::seconds(kPoll);
}

// Remembers the target so that `arrowOff` can pass it back to the manager. With `isTouch` false
// the arrow accompanies an explanation; with true it marks something to press.
void CharRoomTutorialControll::arrowOn(engine::Transform* target, bool isTouch, engine::Vec3 euler) {
    tempGuideTarget = target;
    if (TutorialManager* m = manager()) m->tutorialGuideSetActive(true, target, {}, euler, isTouch);
}

void CharRoomTutorialControll::arrowOn(const std::string& name, const std::string& path, bool isTouch,
                                       engine::Vec3 euler) {
    engine::GameObject* holder = engine::GameObject::find(name);
    engine::Transform* target = holder ? holder->transform()->find(path) : nullptr;
    if (!target) ELOG_ERROR("first-play chain {}: no arrow target \"{}\" / \"{}\"", curTutorialStep, name, path);
    arrowOn(target, isTouch, euler);
}

// Works on the last target given to `arrowOn`. An arrow set by name has to be removed with
// `arrowByName(false, ...)` instead, as that way leaves `tempGuideTarget` unchanged.
void CharRoomTutorialControll::arrowOff() {
    if (TutorialManager* m = manager()) m->tutorialGuideSetActive(false, tempGuideTarget.get(), {}, {}, false);
}

void CharRoomTutorialControll::arrowByName(bool on, const std::string& name) {
    if (TutorialManager* m = manager()) m->tutorialGuideSetActive(on, name, true);
}

// The rest happens when the manager reports the unlocking done: the name becomes the expected one
// and the arrow appears. Callers therefore go on with `reported`, not `waitFor`. The callback
// keeps a `Ref`, as the chain may have ended by then.
void CharRoomTutorialControll::unlock(const std::string& name) {
    TutorialManager* m = manager();
    if (!m) return;
    engine::Ref<CharRoomTutorialControll> self(this);
    m->tutorialUnLock(name, shell::CustomDelegate([self, name] {
        if (!self) return;
        self->nextButtonName = name;
        // The two hub buttons have arrows that the manager finds by name; the tabs of the hero
        // room are pointed at through their badges.
        if (name == "ButtonE" || name == "ConQuest") {
            self->arrowByName(true, name);
            return;
        }
        // A tab's arrow stands on its badge and points sideways at the tab.
        if (engine::Transform* badge = badgeOf(name)) self->arrowOn(badge, true, kSideways);
    }));
}

void CharRoomTutorialControll::hideBadge(const std::string& name) {
    if (TutorialManager* m = manager()) m->tutorialLockIconSetActive(false, name);
}

// Changes one formation cell and saves the whole formation at once. The index is not checked; the
// steps pass 7 and 8, within the nine cells.
void CharRoomTutorialControll::setCell(int cell, int value) {
    UserData::userInfo->battlePosition[static_cast<size_t>(cell)] = value;
    UserData::save_BattlePosition(nullptr);
}

// While this is off, the player cannot drag the list away from under the arrow that points into
// it.
void CharRoomTutorialControll::scrolling(const std::string& name, const std::string& path, bool on) {
    engine::GameObject* holder = engine::GameObject::find(name);
    engine::Transform* view = holder ? holder->transform()->find(path) : nullptr;
    auto* scroll = view ? view->gameObject()->getComponent<engine::ui::ScrollView>() : nullptr;
    if (!scroll) {
        ELOG_ERROR("first-play chain {}: no scroll view \"{}\" / \"{}\"", curTutorialStep, name, path);
        return;
    }
    scroll->setScrollEnabled(on);
}

// Only the first row's entry "1" stays touchable; the arrow points at it and the wait expects "1".
void CharRoomTutorialControll::skillListSetUp() {
    engine::GameObject* list = engine::GameObject::find("skillItemParent");
    if (!list) ELOG_ERROR("first-play chain {}: no \"skillItemParent\"", curTutorialStep);
    // Starts at 1 to leave the first row alone. Touch area and collider are both switched off,
    // since either of them may be present on an entry.
    for (int i = 1; list && i < list->transform()->childCount(); ++i) {
        engine::Transform* entry = list->transform()->child(i)->find("1");
        if (!entry) continue;
        if (auto* area = entry->gameObject()->getComponent<engine::ui::TouchArea>()) area->setEnabled(false);
        if (auto* collider = entry->gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
    }
    arrowOn("skillItemParent", "0/1/lock", true);
    nextButtonName = "1";
}

// Matters for a step that opens the chain after a start; later in the chain the earlier steps have
// dealt with these badges.
void CharRoomTutorialControll::hideHubBadgesOnStart() {
    if (!isStart) return;
    hideBadge("ButtonE");
    hideBadge("ConQuest");
}

// Brings the player from the hub into the hero room by their own tap, then hides the badges of the
// first `tabs` tabs. A box still open is closed first.
engine::Routine CharRoomTutorialControll::intoTheRoom(int tabs) {
    textBoxDestory(tempGO.get());
    arrowByName(true, "ButtonE");
    co_await waitFor("ButtonE");
    arrowByName(false, "ButtonE");
    tutoCharRoomUnLock(tabs);
}

// Unlocks a tab and returns once the player has pressed it.
engine::Routine CharRoomTutorialControll::unlockTab(std::string tab) {
    unlock(tab);
    co_await reported(tab);
    arrowByName(false, tab);
}

// Rebuilds the situation the previous step would have left: room open, earlier badges hidden, the
// right tab selected. In a chain that is already running it returns at once. The frame after
// `tutoCharRoomView` lets the room open before its tabs are looked up.
engine::Routine CharRoomTutorialControll::reEntry(int tabs, std::string tab) {
    if (!isStart) co_return;
    co_await startRoutine(pollFor("MainUI"));
    tutoCharRoomView();
    co_await wait::nextFrame();
    hideBadge("ButtonE");
    tutoCharRoomUnLock(tabs);
    hideBadge("ConQuest");
    nextButtonName = tab;
    if (engine::GameObject* button = engine::GameObject::find(tab)) button->sendMessage("OnClick");
    else ELOG_ERROR("first-play chain {}: no tab \"{}\" to open", curTutorialStep, tab);
}

// Goes from the hero room through the world map into a stage and back home. `from` says where the
// player stands: 1 in the room, 2 at the hub, 3 with the map button already pressed. With an empty
// `stage` no list entry is pointed out, and the arrow goes straight to the start button.
engine::Routine CharRoomTutorialControll::stageRun(int from, std::string stage) {
    if (from <= 1) {
        arrowOn("MenuButton", "BackButton/Target", true);
        co_await waitFor("BackButton");
        arrowOff();
    }
    if (from <= 2) {
        nextButtonName = "ConQuest";
        arrowByName(true, "ConQuest");
        co_await reported("ConQuest");
    }
    co_await wait::nextFrame();
    arrowByName(false, "ConQuest");
    co_await startRoutine(pollFor("WorldMap Root"));
    if (engine::GameObject* name = engine::GameObject::find(kRegionName)) {
        tempGuideTarget = name->transform();
        if (TutorialManager* m = manager())
            m->tutorialGuideSetActive(true, name->transform(), {}, {}, {1, 1, 1}, true, "Default");
    } else {
        ELOG_ERROR("first-play chain {}: no region button \"{}\"", curTutorialStep, kRegionName);
    }
    // The region button reports as "1", the number that also stands in its path.
    co_await waitFor("1");
    arrowOff();
    scrolling("Stage_Scroll", "Scroll View", false);
    if (!stage.empty()) {
        engine::GameObject* list = engine::GameObject::find("Stage_Scroll");
        engine::Transform* entry = list ? list->transform()->find("Scroll View/Button_Story" + stage + "/StageName") : nullptr;
        if (!entry) ELOG_ERROR("first-play chain {}: no stage entry \"Button_Story{}\"", curTutorialStep, stage);
        tempGuideTarget = entry;
        if (TutorialManager* m = manager()) m->tutorialGuideSetActive(true, entry, {-180, 5, 0}, kSideways, true);
        co_await waitFor("Button_Story" + stage);
        arrowOff();
    }
    arrowOn("ButtonStart", "Marker", true);
    co_await waitFor("ButtonStart");
    arrowOff();
    // Cleared before the long absence, so that the old answer of the start button does not linger
    // as the current one.
    nextButtonName = "";
    // Away: the stage, its cut-scenes and the result, until the home territory is back.
    while (!atHome()) co_await wait::seconds(kPoll);
}

// ---- the hero-room steps

engine::Routine CharRoomTutorialControll::tutorial151000() {
    // The followers lesson: enter the room, select the second hero, read about followers, then
    // pick one and place it in a slot. Steps set `curTutorialStep` themselves, as
    // `nextTutorialStep` and the log lines read it.
    curTutorialStep = "151000";
    co_await wait::seconds(1);
    co_await startRoutine(rowToClose(kFollowersSheet, 0));
    co_await startRoutine(rowToClose(kFollowersSheet, 1));
    unlock("ButtonE");
    co_await reported("ButtonE");
    arrowByName(false, "ButtonE");
    hideBadge("ON_Button_D");
    if (engine::GameObject* icon = engine::GameObject::find("RoomCharIcon2")) icon->sendMessage("touch");
    else ELOG_ERROR("first-play chain 151000: no \"RoomCharIcon2\" to select");
    scrolling("4_Follwer", "Serve_Fllower/Scroll View", false);
    co_await wait::seconds(1);
    co_await startRoutine(rowToClose(kFollowersSheet, 2));
    showRow(kFollowersSheet, 3);
    arrowOn("4_Follwer", "Serve_Fllower/Info/Label", false);
    co_await startRoutine(touchToClose());
    arrowOff();
    showRow(kFollowersSheet, 4);
    arrowOn("Lodge_Menu", "UserInfo/Info/spiritValue/TempTarget", false);
    co_await startRoutine(touchToClose());
    arrowOff();
    // The pick is noticed by its "Select" mark becoming active and not by a button report. Placing
    // it in the slot, further down, is reported by name as usual.
    nextButtonName = "None_Fllower1";
    arrowOn("Scroll FllowerParent", "FllowerRow1/None_Fllower1/Select", true);
    co_await untilShown(tempGuideTarget.get());
    arrowOff();
    arrowOn("BottomSlot", "Type3/Fllower_0/StarBox", true);
    co_await waitFor("Fllower_0");
    arrowOff();
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial152000() {
    setCell(7, 1);
    co_await wait::nextFrame();
    setCell(7, 1);
    // The waits compare with a name followed by ":End", so "!" satisfies none of them, and an
    // answer left from the previous step cannot count.
    nextButtonName = "!";
    curTutorialStep = "152000";
    hideHubBadgesOnStart();
    co_await wait::seconds(1);
    co_await startRoutine(rowToClose(kInventorySheet, 0));
    arrowByName(true, "ButtonE");
    co_await waitFor("ButtonE");
    co_await wait::nextFrame();
    arrowByName(false, "ButtonE");
    tutoCharRoomUnLock(1);
    co_await wait::seconds(1);
    co_await startRoutine(unlockTab("ON_Button_A"));
    // Each slot in turn: a pointing arrow and its row.
    for (auto [slot, row] : {std::pair{"ItemSlot0", 1}, {"ItemSlot1", 2}, {"ItemSlot3", 3}}) {
        // Slots 0, 1 and 3 are just explained, with rows 1 to 3. Slot 2 is left out because the
        // player fills it in the exercise that follows.
        arrowOn(slot, "StarBox", false);
        showRow(kInventorySheet, row);
        co_await startRoutine(touchToClose());
        arrowOff();
    }
    nextButtonName = "None_Fllower1";
    arrowOn("Scroll ItemParent", "itemRow1/None_Fllower1/Select", true);
    co_await untilShown(tempGuideTarget.get());
    arrowOff();
    arrowOn("ItemSlot2", "StarBox", true);
    co_await waitFor("ItemSlot2");
    arrowOff();
    setCell(7, 1);
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial153000() {
    setCell(7, 1);
    curTutorialStep = "153000";
    nextButtonName = "!";
    hideHubBadgesOnStart();
    co_await startRoutine(intoTheRoom(2));
    co_await startRoutine(rowToClose(kSkillsSheet, 0));
    co_await startRoutine(unlockTab("ON_Button_C"));
    showRow(kSkillsSheet, 1);
    arrowOn("BottomSlot", "Type2/ActivePos/Target", false);
    co_await startRoutine(touchToClose());
    arrowOff();
    showRow(kSkillsSheet, 2);
    arrowOn("BottomSlot", "Type2/PassivePos/Target", false);
    co_await startRoutine(touchToClose());
    arrowOff();
    skillListSetUp();
    // The arrow stands on the "lock" object, and the selection mark is its sibling "select". It is
    // found through the parent, before `arrowOff` and the next `arrowOn` change the target.
    engine::Transform* lock = tempGuideTarget.get();
    co_await untilShown(lock && lock->parent() ? lock->parent()->find("select") : nullptr);
    arrowOff();
    arrowOn("skillGet", "Target", true);
    co_await waitFor("skillGet");
    arrowOff();
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial153300() {
    setCell(7, 1);
    curTutorialStep = "153300";
    co_await startRoutine(reEntry(3, "ON_Button_C"));
    // The same entry as in the step before, now waited for by its report "1"; the player then puts
    // the skill into the slot "Skill0".
    skillListSetUp();
    co_await waitFor("1");
    arrowOff();
    arrowOn("Skill0", "Target", true);
    co_await waitFor("Skill0");
    arrowOff();
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial153600() {
    curTutorialStep = "153600";
    co_await startRoutine(reEntry(3, "ON_Button_C"));
    co_await startRoutine(rowToClose(kSkillsSheet, 3));
    co_await startRoutine(unlockTab("ON_Button_B"));
    // The points are raised and then saved, two separate presses; the step is recorded after the
    // save button has reported.
    arrowOn("TargetTutoStatInt", "", true);
    co_await waitFor("int+");
    arrowOff();
    arrowOn("TargetTutoStatSave", "", true);
    co_await waitFor("saveButton");
    arrowOff();
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial154000() {
    setCell(7, 1);
    if (UserData::my) UserData::my->restclientApiAllInfoLoad(nullptr, nullptr);
    curTutorialStep = "154000";
    hideHubBadgesOnStart();
    co_await startRoutine(intoTheRoom(4));
    co_await startRoutine(rowToClose(kFormationSheet, 0));
    co_await startRoutine(rowToClose(kFormationSheet, 1));
    co_await startRoutine(unlockTab("ON_Button_E"));
    co_await startRoutine(rowToClose(kFormationSheet, 2));
    // This box stays open while the player looks for the marked button, so it is closed by hand
    // after the report and not through `touchToClose`.
    showRow(kFormationSheet, 3);
    arrowOn("Tutorial154001Target", "", true);
    co_await waitFor("Info");
    arrowOff();
    textBoxDestory(tempGO.get());
    arrowOn("Tutorial154002Target", "", true);
    co_await waitFor("TextPopupButton1");
    arrowOff();
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial154300() {
    curTutorialStep = "154300";
    co_await startRoutine(reEntry(5, "ON_Button_E"));
    arrowOn("RoomCharIcon3", "Back", true, {0, 0, 180});
    // Kept in a separate reference, because the next `arrowOn` overwrites `tempGuideTarget` and
    // the original name still has to be restored. The icon gets a name of its own for the wait,
    // since "Back" alone would not say which icon was pressed.
    engine::Ref<engine::Transform> back = tempGuideTarget;
    if (back) back->gameObject()->setName(kTempIconName);
    co_await waitFor(kTempIconName);
    arrowOff();
    if (back) back->gameObject()->setName("Back");
    arrowOn("Icon8", "back8/TutorialTarget154301", true);
    co_await waitFor("back8");
    arrowOff();
    // Stores the lesson's result itself: hero 3 stands in cell 8, whatever the screen has kept.
    setCell(8, 3);
    nextTutorialStep();
}

// ---- the stage-run steps

engine::Routine CharRoomTutorialControll::tutorial151500() {
    curTutorialStep = "151500";
    // Begins inside the hero room. After a restart the room has to be opened and the second hero
    // selected again; coming from the step before, both are already so.
    if (isStart) {
        co_await startRoutine(pollFor("MainUI"));
        tutoCharRoomView();
        co_await wait::nextFrame();
        hideBadge("ButtonE");
        tutoCharRoomUnLock(1);
        if (engine::GameObject* icon = engine::GameObject::find("RoomCharIcon2")) icon->sendMessage("touch");
    }
    scrolling("4_Follwer", "Serve_Fllower/Scroll View", false);
    co_await startRoutine(rowToClose(kFollowersSheet, 5));
    showRow(kFollowersSheet, 6);
    arrowOn("MenuButton", "BackButton/Target", true);
    // The name is set by hand because the box and the arrow are up together: the player leaves
    // through the button, and the box closes after that report.
    nextButtonName = "BackButton";
    scrolling("4_Follwer", "Serve_Fllower/Scroll View", true);
    co_await reported("BackButton");
    textBoxDestory(tempGO.get());
    arrowOff();
    unlock("ConQuest");
    co_await reported("ConQuest");
    // Starts at 3, as the back button and the map button were handled above. The step is recorded
    // after the return home, so a player who quits during the stage begins this step again.
    co_await startRoutine(stageRun(3, ""));
    setCell(7, 1);
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial152500() {
    curTutorialStep = "152500";
    co_await startRoutine(reEntry(2, "ON_Button_A"));
    arrowOn("MenuButton", "BackButton/Target", true);
    co_await waitFor("BackButton");
    arrowOff();
    co_await startRoutine(rowToClose(kInventorySheet, 4));
    // The back button was pressed above, before the text at the hub, so the run starts at 2. The
    // id completes the entry's name to "Button_Story111002".
    co_await startRoutine(stageRun(2, "111002"));
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial153900() {
    curTutorialStep = "153900";
    co_await startRoutine(reEntry(4, "ON_Button_B"));
    co_await startRoutine(rowToClose(kSkillsSheet, 4));
    co_await startRoutine(stageRun(1, "111003"));
    nextTutorialStep();
}

engine::Routine CharRoomTutorialControll::tutorial154600() {
    curTutorialStep = "154600";
    co_await startRoutine(reEntry(5, "ON_Button_E"));
    co_await startRoutine(rowToClose(kFormationSheet, 4));
    co_await startRoutine(rowToClose(kFormationSheet, 5));
    co_await startRoutine(stageRun(1, "111004"));
    // Ends the chain in place of `nextTutorialStep`, which would start the first step again. Since
    // this step is not recorded here, a player who quits during it resumes from "154300" and gets
    // it once more.
    charRoomTutorialEnd();
    // The registry may lack either badge (its screen never opened): hides by name ignore that.
    hideBadge("OptionL");
    hideBadge("Option");
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::CharRoomTutorialControll)
