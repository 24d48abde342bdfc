/*
 * Decides which tutorial comes next, records the finished one and opens the next scene, and serves
 * badges, arrows and text boxes to the running tutorials. awake() turns the two described lists
 * into a table, and goToTutorial() walks it in order against the player's recorded list, leaving
 * its choice in curTutorialIndex and curTutorialName. endTutorial() depends on that choice: it
 * records it, chooses again and hands the result to openNext(). Separately, lock badges enter
 * themselves in tutorialLockIconDic at their start, and the unlock and arrow methods reach a
 * button through its badge there.
 */
#include "tutorials/TutorialManager.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "cutscenes/RN_Mgr.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HomeScene.h"
#include "shell/LanguageMgr.h"
#include "shell/LevelLoader.h"
#include "shell/LoadingPanel.h"
#include "shell/PublicUILabelView.h"
#include "shell/VelLib.h"
#include "shell/UserData.h"
#include "tutorials/TutorialLockIcon.h"

#include <algorithm>

namespace tutorials {

using shell::BlackScreenLoad;
using shell::LevelLoader;
using shell::LoadingPanel;
using shell::UserData;

engine::Ref<TutorialManager> TutorialManager::my;

void TutorialManager::describe(engine::TypeInfo<TutorialManager>& t) {
    t.base<engine::Behaviour>();
    t.field("tutorialIndex", &TutorialManager::tutorialIndex);
    t.field("tutoriaSceneName", &TutorialManager::tutoriaSceneName);
    t.method("endTutorial", &TutorialManager::endTutorial);
}

// A found manager is kept in my and reused; while none is found, each call searches and logs
// again.
TutorialManager* TutorialManager::My() {
    if (my) return my.get();
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(kPath) : nullptr;
    my = t ? t->gameObject()->getComponent<TutorialManager>() : nullptr;
    if (!my) ELOG_ERROR("content error: \"{}\" with a TutorialManager is missing under \"GameScene\"", kPath);
    return my.get();
}

// Builds the table: the ids in content order, empty ids left out.
void TutorialManager::awake() {
    tutorialDic.clear();
    tutorialKeyList.clear();
    for (size_t i = 0; i < tutorialIndex.size(); ++i) {
        if (tutorialIndex[i].empty()) continue;
        tutorialKeyList.push_back(tutorialIndex[i]);
        // Both lists are read with the same index i, so a skipped empty id does not shift the
        // scenes after it. A list of scenes that is too short gives empty names.
        tutorialDic[tutorialIndex[i]] = i < tutoriaSceneName.size() ? tutoriaSceneName[i] : std::string();
    }
    tutorialIndex.clear();
    tutoriaSceneName.clear();
    isStart = true;
}

// UserData::userInfo must be loaded before this is called, as it is dereferenced directly.
bool TutorialManager::recorded(const std::string& id) const {
    const auto& list = UserData::userInfo->tutorialListInfo;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Returns the scene of the first entry in table order that still has to run, or kEnd when none is
// left.
std::string TutorialManager::goToTutorial() {
    for (const std::string& id : tutorialKeyList) {
        std::string scene = tutorialDic[id];
        bool resume = !scene.empty() && scene[0] == '_';
        const std::optional<int> parsed = engine::text::parseInt(id);
        if (!parsed) {
            ELOG_ERROR("content error: tutorial id \"{}\" is not a whole number; it is passed by", id);
            continue;
        }
        const int number = *parsed;
        // A plain entry is passed by once its id is recorded. One whose scene starts with '_'
        // works the other way: 501 is chosen only while 501 is recorded and 500 is not, and passed
        // by otherwise.
        if (resume ? !(recorded(id) && !recorded(std::to_string(number - 1))) : recorded(id)) continue;
        if (resume) std::erase(scene, '_');
        curTutorialIndex = number;
        curTutorialName = scene;
        LoadingPanel::find().hide();
        return curTutorialName;
    }
    // curTutorialIndex keeps its old value here; endTutorial() checks the name first, so that id
    // is not recorded a second time.
    curTutorialName = kEnd;
    return curTutorialName;
}

void TutorialManager::endTutorial() {
    if (curTutorialName == kEnd) return;
    if (curTutorialIndex >= 0) {
        std::string id = std::to_string(curTutorialIndex);
        ELOG_INFO("endTutorial: tutorial {} recorded", id);
        // Comes before goToTutorial(), which reads the same list: an id that did not get into it
        // can be chosen again.
        record(id);
    } else {
        ELOG_WARN("endTutorial: no tutorial is chosen; nothing is recorded");
    }
    std::string next = goToTutorial();
    ELOG_INFO("endTutorial: next {}", next);
    openNext(next);
}

bool TutorialManager::record(const std::string& id) { return shell::VelLib::setTutorialListUpdate(id); }

std::string TutorialManager::sheetText(const char* sheet, int row) {
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    const std::string column = shell::LanguageMgr::_Instance().getSheetLanguageString("sdialogue");
    return store ? store->getXmlAttributeIndexItem(sheet, column, row) : std::string();
}

engine::GameObject* TutorialManager::textBox(const char* sheet, int row, engine::Camera* camera) {
    return shell::PublicUILabelView::publicLabelView(sheetText(sheet, row), camera, kTextBoxPoint);
}

engine::Camera* TutorialManager::uiCamera(const char* who) {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find("UI Root/UI Camera") : nullptr;
    auto* camera = t ? t->gameObject()->getComponent<engine::Camera>() : nullptr;
    if (!camera) ELOG_ERROR("content error: no camera \"UI Root/UI Camera\" under \"GameScene\"; the {}'s texts stay hidden", who);
    return camera;
}

void TutorialManager::openNext(const std::string& next) {
    if (next == kEnd)
        BlackScreenLoad::levelLoad(shell::homeScene());
    else if (next == "Tutorial_001")
        cutscenes::RN_Mgr::DirectionLoading_NextScene(next);
    else if (next == "TutorialBattleScene")
        LevelLoader::My()->LoadLevelAsync(next);
    else
        LevelLoader::My()->LoadLevel(next);
}

void TutorialManager::tutorialUnLock(const std::string& name, shell::CustomDelegate del) {
    auto it = tutorialLockIconDic.find(name);
    // The second test covers a badge that was registered but whose reference is now empty.
    auto* badge = it != tutorialLockIconDic.end() && it->second ? it->second->getComponent<TutorialLockIcon>() : nullptr;
    if (!badge || !badge->gameObject()->activeInHierarchy()) {
        ELOG_ERROR("tutorialUnLock: no lock badge to open for \"{}\"; the tutorial goes on at once", name);
        // The callback still runs, so a sequence that waits for it does not hang on a badge that
        // is absent or hidden.
        if (del) del();
        return;
    }
    badge->startRoutine("unLock", badge->unLock(std::move(del)));
}

void TutorialManager::tutorialLockIconSetActive(bool isEnable, const std::string& name) {
    auto it = tutorialLockIconDic.find(name);
    if (it != tutorialLockIconDic.end() && it->second) it->second->setActive(isEnable);
}

void TutorialManager::tutorialLockIconAllSetActive(bool isEnable) {
    for (auto& [name, badge] : tutorialLockIconDic)
        if (badge) badge->setActive(isEnable);
}

// The shorter overloads fill in zero position, zero angles, scale 1 and layer "UI" and end in the
// longest one.
void TutorialManager::tutorialGuideSetActive(bool isEnable, const std::string& name, bool isTouch) {
    tutorialGuideSetActive(isEnable, name, engine::Vec3{}, engine::Vec3{}, isTouch);
}

void TutorialManager::tutorialGuideSetActive(bool isEnable, const std::string& name, engine::Vec3 localPosition,
                                             bool isTouch) {
    tutorialGuideSetActive(isEnable, name, localPosition, engine::Vec3{}, isTouch);
}

void TutorialManager::tutorialGuideSetActive(bool isEnable, const std::string& name, engine::Vec3 localPosition,
                                             engine::Vec3 localEulerAngles, bool isTouch) {
    auto it = tutorialLockIconDic.find(name);
    // A badge that hid itself at start is not in the dictionary, so its button gets no arrow by
    // name.
    if (it == tutorialLockIconDic.end() || !it->second) return;
    tutorialGuideSetActive(isEnable, it->second->transform(), localPosition, localEulerAngles, isTouch);
}

void TutorialManager::tutorialGuideSetActive(bool isEnable, engine::Transform* target, engine::Vec3 localPosition,
                                             engine::Vec3 localEulerAngles, bool isTouch) {
    tutorialGuideSetActive(isEnable, target, localPosition, localEulerAngles, {1, 1, 1}, isTouch, "UI");
}

namespace {
// Exact comparison: (0, 0, 0) and (0, 0, 180) show the ring, (0, 0, 90) does not.
bool ringShows(engine::Vec3 e) {
    return (e.x == 0 && e.y == 0 && e.z == 0) || (e.x == 0 && e.y == 0 && e.z == 180);
}
}  // namespace

void TutorialManager::tutorialGuideSetActive(bool isEnable, engine::Transform* target, engine::Vec3 localPosition,
                                             engine::Vec3 localEulerAngles, engine::Vec3 localScale, bool isTouch,
                                             const std::string& layerName) {
    // The arrow becomes a sibling of the target. For a badge, that puts it under the button, so
    // the arrow keeps showing when the badge hides.
    if (!target || !target->parent()) return;
    engine::Transform* parent = target->parent();
    engine::Transform* existing = parent->find("TutorialGuide");
    auto* pool = engine::pool::Pool::shared(world());
    if (!isEnable) {
        if (existing && pool) pool->despawn(existing);
        return;
    }
    if (existing) existing->gameObject()->setActive(true);
    if (!pool) return;
    engine::Transform* arrow = pool->spawn("TutorialGuide", parent);
    if (!arrow) return;
    arrow->setLocalPosition(localPosition);
    arrow->setLocalEulerAngles(localEulerAngles);
    if (auto* round = arrow->find("round")) round->gameObject()->setActive(isTouch && ringShows(localEulerAngles));
    arrow->setLocalScale(localScale);
    // The disabling call finds the arrow by this name under the parent, so it must be set whatever
    // the pool calls its copy.
    arrow->gameObject()->setName("TutorialGuide");
    int layer = world().tags().nameToLayer(layerName);
    arrow->gameObject()->setLayer(layer);
    if (auto* sprite = arrow->find("Sprite")) {
        sprite->gameObject()->setLayer(layer);
        if (auto* s = sprite->gameObject()->getComponent<engine::ui::Sprite>())
            s->setSpriteName(isTouch ? "GuideArrow" : "GuideArrowC");
    }
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialManager)
