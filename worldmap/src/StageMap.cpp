/*
 * Runs the world map: it draws every realm and territory button from the player's progress and
 * answers touches on their colliders. Enabling the map starts random music and redraws the locks.
 * That redraw sorts realms into finished, in progress and not reached, and leaves its result in
 * the widgets: an active cover means locked, and a renamed lock means the territory is not in the
 * game. A touch reads those widgets instead of the player's data, so the redraw has to come before
 * it.
 */
#include "worldmap/StageMap.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/SoundManager.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/StageSelect.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace worldmap {

namespace {

constexpr const char* kComingText = "업데이트 예정중 입니다.";
constexpr const char* kCoveredText = "이전 지역을 클리어해야 진행이 가능합니다.";
constexpr const char* kColliderGroup = "Collider";
constexpr const char* kButtons = "ButtonParent";

std::string text(const char* korean) { return shell::LanguageMgr::Instance().getInCodeLanguageString(korean); }

const std::string& territoryCell(const std::string& territory, const std::string& column) {
    // Static, so the returned reference stays valid when there is no sheet store.
    static const std::string none;
    auto* store = shell::AutoXmlParser::Instance.get();
    return store ? store->getAttributeFind("territoryinfo", "iterritoryindex", territory, column) : none;
}

void show(engine::Transform* button, const char* path, bool shown) {
    if (engine::Transform* t = button->find(path)) t->gameObject()->setActive(shown);
    else ELOG_ERROR("content error: territory button \"{}\" has no \"{}\"", button->gameObject()->name(), path);
}

void labelSet(engine::Transform* button, const char* path, const std::string& value) {
    engine::Transform* t = button->find(path);
    auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (label) label->setText(value);
    else ELOG_ERROR("content error: territory button \"{}\" has no label \"{}\"", button->gameObject()->name(), path);
}

std::string fraction(const char* mark, int cur, int last) {
    return std::string(mark) + std::to_string(cur) + "/" + std::to_string(last);
}

// A mission counts as done once it was cleared at least its "ipostcondition" times.
bool missionDone(const shell::Mission& mission) {
    auto* store = shell::AutoXmlParser::Instance.get();
    // The two branches give a temporary string, which this reference keeps alive to the end of the
    // function.
    const std::string& cell =
        store ? store->getAttributeFind(StageSelect::kMissionSheet, "imissionindex", mission.stageIndex, "ipostcondition")
              : std::string();
    const std::optional<int> need = engine::text::parseInt(cell);
    // A mission whose required count is missing or unreadable counts as not done.
    if (!need) {
        ELOG_ERROR("content error: mission {} has no clear count \"ipostcondition\" ({})", mission.stageIndex, cell);
        return false;
    }
    return mission.stageClearCount >= *need;
}

// The territory button named like `go` under the "ButtonParent" beside `go`'s collider group.
engine::Transform* buttonOf(engine::GameObject* go) {
    engine::Transform* group = go ? go->transform()->parent() : nullptr;
    if (!group || group->gameObject()->name() != kColliderGroup) return nullptr;
    engine::Transform* realm = group->parent();
    // The collider "Collider/4" leads to "ButtonParent/4" of the same realm, so the names on both
    // sides must match.
    return realm ? realm->find(std::string(kButtons) + "/" + go->name()) : nullptr;
}

}  // namespace

std::string StageMap::lastStageMap;

void StageMap::describe(engine::TypeInfo<StageMap>& t) {
    t.base<engine::Behaviour>();
    t.method("touchObject", &StageMap::touchObject);
    t.method("pressObject", &StageMap::pressObject);
    t.method("releaseObject", &StageMap::releaseObject);
    t.method("cloudPosSet", &StageMap::cloudPosSet);
    t.method("KDFilterSet", &StageMap::KDFilterSet);
}

// Maps a random value from 0 up to 1 to a track from 1 to 5: 0.03125 gives 312, whose remainder by
// 5 is 2, so track 3.
int StageMap::musicNumber(float random) { return static_cast<int>(random * 10000.0f) % 5 + 1; }

// Realms count from 1 here: realm 3 is "WM_003". Callers holding an index from 0 add one.
std::string StageMap::realmName(int realm) {
    char name[16];
    std::snprintf(name, sizeof name, "WM_%03d", realm);
    return name;
}

// Builds the key used in "territoryinfo" from numbers counted from 1: realm 2, territory 5 gives
// "12012005".
std::string StageMap::territoryId(int realm, int territory) {
    char id[16];
    std::snprintf(id, sizeof id, "1201%d%03d", realm, territory);
    return id;
}

void StageMap::start() {
    shell::DelegateWizard::uiAllWindowClose();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* hud = root ? root->transform()->find(shell::StageSelectMapUI::kPath) : nullptr;
    if (hud) hud->gameObject()->setActive(true);
    else ELOG_ERROR("content error: no \"GameScene/{}\" for the world map", shell::StageSelectMapUI::kPath);
    // The name is kept in a static member, so it outlives this map object and its scene.
    if (const engine::Scene* scene = world().activeScene()) lastStageMap = scene->name();
}

// Every enabling picks a track anew and repaints the locks, so progress made while the map was
// disabled shows up.
void StageMap::onEnable() {
    const int k = musicNumber(engine::Random::stream("world-map").value());
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay(kMusicPrefix + std::to_string(k), true);
    KDFilterSet();
}

void StageMap::onDisable() {
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundStop();
}

engine::Transform* StageMap::realmObject(int realm) const {
    engine::Transform* realms = transform()->find(kRealms);
    return realms ? realms->find(realmName(realm)) : nullptr;
}

void StageMap::KDFilterSet() {
    engine::Transform* realms = transform()->find(kRealms);
    if (!realms) {
        ELOG_ERROR("content error: the world map has no \"{}\"", kRealms);
        return;
    }
    static const std::vector<std::shared_ptr<shell::MorVane>> none;
    auto info = shell::UserData::userInfo;
    if (!info) ELOG_ERROR("world map: no player state; every realm stays locked");
    const auto& reached = info ? info->morvaneData : none;
    // The last record is the realm in progress. Three records give 2: realms 0 and 1 are finished,
    // 2 is in progress and the rest are locked. No records give -1, which locks them all.
    const int inProgress = static_cast<int>(reached.size()) - 1;
    for (int i = 0; i < realms->childCount(); ++i) {
        // Realms are found by name, so the order of the children does not matter; their number
        // only bounds the loop.
        engine::Transform* realm = realms->find(realmName(i + 1));
        engine::Transform* buttons = realm ? realm->find(kButtons) : nullptr;
        if (!buttons) continue;
        // back() needs a non-empty list, which holds here: i is at least 0, so equality rules out
        // the -1 of an empty one.
        if (i == inProgress) markRealmInProgress(buttons, i + 1, reached.back().get());
        else markOtherRealm(buttons, i + 1, i < inProgress);
        WorldOnOffSet(realm, i <= inProgress);
    }
    if (engine::Transform* caption = realms->find(realmName(3) + "/Label")) caption->gameObject()->setActive(inProgress > 1);
}

// A realm before the one in progress shows every territory finished; one not reached yet is locked.
void StageMap::markOtherRealm(engine::Transform* buttons, int realm, bool finished) {
    for (int b = 1; b <= buttons->childCount(); ++b) {
        engine::Transform* button = buttons->find(std::to_string(b));
        if (!button) continue;
        const std::string id = territoryId(realm, b);
        nameSet(button, id);
        if (finished) {
            // A finished realm gets a full count written straight from kTerritories; its missions
            // are not counted.
            MissionButtonSet(button, kTerritories, kTerritories);
        } else {
            ButtonFilterSet(button);
            if (notInGame(id)) renameLock(button);
        }
    }
}

void StageMap::markRealmInProgress(engine::Transform* buttons, int realm, const shell::MorVane* record) {
    if (!record) ELOG_ERROR("world map: realm {} has no record; its territories stay locked", realm);
    // Without a record this is -1, so each territory takes one of the two locked branches and the
    // null record is not dereferenced.
    const int reached = record ? static_cast<int>(record->dominionList.size()) - 1 : -1;
    for (int j = 0; j < buttons->childCount(); ++j) {
        engine::Transform* button = buttons->find(std::to_string(j + 1));
        if (!button) continue;
        const std::string id = territoryId(realm, j + 1);
        // Tested before progress, so a territory that is not in the game stays covered even if the
        // player's record already reaches it.
        if (notInGame(id)) {
            ButtonFilterSet(button);
            renameLock(button);
        } else if (j > reached) {
            ButtonFilterSet(button);
        } else {
            markReached(button, *record, j);
        }
        nameSet(button, id);
    }
}

// A reached territory of the realm in progress: the last one reached shows its open stages, the
// ones before it their missions done.
void StageMap::markReached(engine::Transform* button, const shell::MorVane& record, int territory) {
    const auto& dominion = record.dominionList[static_cast<size_t>(territory)];
    if (!dominion) {
        ELOG_ERROR("world map: territory {} of the realm in progress has no record", territory + 1);
        ButtonFilterSet(button);
        return;
    }
    // With four territory records, the first three show missions done and the fourth its stage
    // progress.
    if (territory + 1 < static_cast<int>(record.dominionList.size())) {
        int done = 0;
        for (const auto& mission : dominion->missionStageList)
            if (mission && missionDone(*mission)) ++done;
        MissionButtonSet(button, done, static_cast<int>(dominion->missionStageList.size()));
    } else {
        // The newest open stage is left out of the count: progressStage 5 with ten stages reads "S
        // 4/10".
        StageButtonSet(button, dominion->progressStage - 1, static_cast<int>(dominion->morvaneStageList.size()));
    }
}

void StageMap::nameSet(engine::Transform* button, const std::string& territory) {
    const std::string column = shell::LanguageMgr::Instance().getSheetLanguageString("sterritoryname");
    labelSet(button, "Mark/Button/Name", territoryCell(territory, column));
}

bool StageMap::notInGame(const std::string& territory) { return territoryCell(territory, "iopenstage") == "-1"; }

// The new name is a mark for touchObject, which looks for kLockName under the cover to choose its
// message.
void StageMap::renameLock(engine::Transform* button) {
    if (engine::Transform* lock = button->find("Mark/Fiter/Lock")) lock->gameObject()->setName(kLockName);
}

// Together with StageButtonSet and MissionButtonSet this sets the three looks of a button. Each
// sets the cover and both label groups, so any look can replace any other without leftovers.
void StageMap::ButtonFilterSet(engine::Transform* button) {
    show(button, "Mark/Fiter", true);
    show(button, "Mark/Button/StageLabelSet", false);
    show(button, "Mark/Button/MissionLabelSet", false);
}

void StageMap::StageButtonSet(engine::Transform* button, int cur, int last) {
    show(button, "Mark/Fiter", false);
    show(button, "Mark/Button/StageLabelSet", true);
    labelSet(button, "Mark/Button/StageLabelSet/Label", fraction("S ", cur, last));
    show(button, "Mark/Button/MissionLabelSet", false);
}

void StageMap::MissionButtonSet(engine::Transform* button, int cur, int last) {
    show(button, "Mark/Fiter", false);
    show(button, "Mark/Button/StageLabelSet", false);
    show(button, "Mark/Button/MissionLabelSet", true);
    labelSet(button, "Mark/Button/MissionLabelSet/Label", fraction("M ", cur, last));
}

// "Back" and the grey "Back_G" are switched in opposite ways, so one of the two backgrounds shows.
void StageMap::WorldOnOffSet(engine::Transform* realm, bool on) {
    if (engine::Transform* back = realm->find("Back")) back->gameObject()->setActive(on);
    if (engine::Transform* grey = realm->find("Back_G")) grey->gameObject()->setActive(!on);
}

// Answers a touch on a territory collider. The realm comes from the current selection, which
// counts from 0, and not from the collider's own parents; the collider gives only the territory's
// name.
void StageMap::touchObject(engine::GameObject* go) {
    engine::Transform* group = go ? go->transform()->parent() : nullptr;
    if (!group || group->gameObject()->name() != kColliderGroup) return;
    engine::Transform* realm = realmObject(shell::StageSelectMapUI::CurSelectMorvneIndex + 1);
    engine::Transform* button = realm ? realm->find(std::string(kButtons) + "/" + go->name()) : nullptr;
    engine::Transform* cover = button ? button->find("Mark/Fiter") : nullptr;
    if (!cover) {
        ELOG_ERROR("content error: realm {} has no territory button \"{}\" with a cover \"Mark/Fiter\"",
                   shell::StageSelectMapUI::CurSelectMorvneIndex + 1, go->name());
        return;
    }
    // This test comes first because such a territory is covered as well; later in the chain it
    // would get the message about clearing the previous area.
    if (cover->find(kLockName)) {
        shell::PublicPopup::okPopupOpen(text(kComingText));
    } else if (!cover->gameObject()->activeSelf()) {
        const std::string& name = go->name();
        const std::optional<int> territory = engine::text::parseInt(name);
        // The name must be a number because the panel is opened by territory number.
        if (!territory) {
            ELOG_ERROR("content error: the territory collider \"{}\" is not named by a number", name);
            return;
        }
        // The touch landed on the collider, so the button is told of the press by message before
        // the panel opens.
        button->gameObject()->sendMessage("OnPress", engine::Value(true));
        if (StageSelect* panel = StageSelect::My()) panel->open(*territory);
    } else {
        shell::PublicPopup::okPopupOpen(text(kCoveredText));
    }
}

// Passes press and release of a collider on to its button as hover on and off; an object outside a
// collider group is ignored.
void StageMap::hoverButton(engine::GameObject* go, bool over) {
    if (engine::Transform* button = buttonOf(go)) button->gameObject()->sendMessage("OnHover", engine::Value(over));
}

void StageMap::pressObject(engine::GameObject* go) { hoverButton(go, true); }

void StageMap::releaseObject(engine::GameObject* go) { hoverButton(go, false); }

void StageMap::cloudPosSet() { placeClouds(transform()); }

void StageMap::placeClouds(engine::Transform* root) {
    engine::Transform* cameraObject = root->find("Main Camera");
    auto* camera = cameraObject ? cameraObject->gameObject()->getComponent<engine::Camera>() : nullptr;
    if (!camera) {
        ELOG_ERROR("content error: the map \"{}\" has no camera \"Main Camera\"", root->gameObject()->name());
        return;
    }
    // Takes the world x of the screen's left edge and mirrors it for the right: an edge at -1.5
    // puts the clouds at -1.5 and 1.5. As the value is used as a local position below the camera,
    // this fits a camera at x 0 with scale 1.
    const float a = camera->screenToWorldPoint({0, 0, camera->nearClipPlane}).x;
    if (engine::Transform* left = cameraObject->find("Cloud/Cloud_L")) left->setLocalPosition({a, 0, 0});
    if (engine::Transform* right = cameraObject->find("Cloud/Cloud_R")) right->setLocalPosition({-a, 0, 0});
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::StageMap)
