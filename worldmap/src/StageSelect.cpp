/*
 * Runs the stage panel of one territory: it fills the header and list, follows tab and entry
 * touches, and starts the selected story stage or tribute. List building, side panels, launch
 * preparation and checks are done by helpers that work on the panel passed to them, while the
 * panel keeps the selection, the tab and the entry count. A start builds a local launch, passes
 * the checks and the start request, and is then stored as the last launch, which the static
 * members expose to other code. The launch must be stored before the run scene loads.
 */
#include "worldmap/StageSelect.h"

#include "LaunchChecks.h"
#include "LaunchPreparation.h"
#include "PanelWidgets.h"
#include "StageDetailPopups.h"
#include "StageList.h"
#include "StageRecords.h"
#include "StageSidePanels.h"
#include "StartRequest.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/ActionPoints.h"
#include "shell/BlackScreenLoad.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/SoundManager.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <algorithm>
#include <cstdio>

namespace worldmap {

namespace {

using namespace panel;

constexpr const char* kRewardText = "보상을 받으시겠습니까?";
constexpr const char* kLockedStoryText = "이전 지역을 클리어해야 진행이 가능합니다.";
constexpr const char* kLockedTributeText = "해당 스테이지를 클리어해야 해금됩니다";

}  // namespace

namespace {

// The launch handed over last; only `keepLaunch` writes it.
Launch handedOver;

}  // namespace

// These references are bound once to the members of the kept launch, so they show each new launch
// without being updated. That works because keepLaunch assigns into the same object and never
// replaces it.
const bool& StageSelect::selectStoryTap = handedOver.storyTab;
const std::string& StageSelect::stageSetupSheetName = handedOver.setupSheet;
const std::string& StageSelect::stageIndexKeyName = handedOver.keyColumn;
const bool& StageSelect::isGetHeroStage = handedOver.heroStage;
const std::string& StageSelect::StageName = handedOver.stageName;
const int& StageSelect::CurKDindex = handedOver.territory;
const int& StageSelect::hudStageType = handedOver.stageType;
StageSelect::Hook StageSelect::leadHome = nullptr;
StageSelect::LaunchHook StageSelect::handToHud = nullptr;

const std::map<std::string, std::string>& StageSelect::TempMapForm() { return handedOver.form; }
const std::vector<std::string>& StageSelect::hudRoundList() { return handedOver.rounds; }
const std::vector<int>& StageSelect::hudRoundCoin() { return handedOver.roundCoins; }
const Launch& StageSelect::lastLaunch() { return handedOver; }

void StageSelect::keepLaunch(const Launch& launch) { handedOver = launch; }

// The launch is stored before the hook runs, so code called by the hook already sees the new
// values through the static references.
void StageSelect::handOver(const Launch& launch) {
    keepLaunch(launch);
    if (handToHud) handToHud(handedOver);
}

void StageSelect::describe(engine::TypeInfo<StageSelect>& t) {
    t.base<engine::Behaviour>();
    t.field("curSelectStageName", &StageSelect::curSelectStageName);
    t.method("stagePopupOpen", &StageSelect::stagePopupOpen);
    t.method("open", &StageSelect::open);
    t.method("smTapSelect", &StageSelect::smTapSelect);
    t.method("touchStage", &StageSelect::touchStage);
    t.method("itemTouch", &StageSelect::itemTouch);
    t.method("monTouch", &StageSelect::monTouch);
    t.method("close", &StageSelect::close);
    t.method("resultNextStageSelect", &StageSelect::resultNextStageSelect);
}

// The component is searched for while the static Ref is empty, then reused. A failed search is
// logged and tried again on the next call.
StageSelect* StageSelect::My() {
    static engine::Ref<StageSelect> my;
    if (my) return my.get();
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(kPath) : nullptr;
    if (t) my = t->gameObject()->getComponent<StageSelect>();
    if (!my) ELOG_ERROR("content error: no StageSelect on \"GameScene/{}\"", kPath);
    return my.get();
}

engine::Transform* StageSelect::at(const std::string& path) const { return transform()->find(path); }

engine::Transform* StageSelect::list() const { return StageList::entriesOf(*this); }

// The territory number goes in first because the header is drawn from it. The story tab is applied
// before the list is rebuilt, so opening a territory drops an earlier tribute tab.
void StageSelect::open(int number) {
    territory = number;
    gameObject()->setActive(true);
    stageKDSet();
    storyTabOn = true;
    if (engine::Transform* tab = at("SelectTap/Story")) applyTab(tab->gameObject());
    stageScrollSet();
    ELOG_INFO("stage panel: territory {} of realm {} opened, {} entries, \"{}\" selected", number,
              shell::StageSelectMapUI::CurSelectMorvneIndex, entryCount_, curSelectStageName);
}

void StageSelect::stageKDSet() {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", territory);
    // The sheet holds seven territories for each realm in sequence, with realms from 0 and
    // territories from 1: territory 3 of realm 1 is row 3 + 7 - 1 = 9.
    const int row = territory + 7 * shell::StageSelectMapUI::CurSelectMorvneIndex - 1;
    engine::Transform* self = transform();
    showSprite(self, "KDChange/TopSprite", std::string("StageTap_") + number);
    setText(self, "KDChange/Label", cell("territoryinfo", lang("sterritoryname"), row));
    showSprite(self, "Story/Map", std::string("Minimap_Stage_") + number);
    showSprite(self, "Stage_Scroll/Button_Mission/Back", std::string("Stage_Nomal_") + number);
    showSprite(self, "Stage_Scroll/Button_Story/Back", std::string("Stage_Nomal_") + number);
}

void StageSelect::smTapSelect(engine::GameObject* tab) {
    auto* sprite = tab ? tab->getComponent<engine::ui::Sprite>() : nullptr;
    // A tab whose sprite name contains "On" is already the active one, so touching it again does
    // not rebuild the list.
    if (!tab || (sprite && sprite->spriteName().find("On") != std::string::npos)) return;
    if (!applyTab(tab)) return;
    stageScrollSet();
    ELOG_INFO("stage panel: {} tab, {} entries", storyTabOn ? "story" : "tribute", entryCount_);
}

bool StageSelect::applyTab(engine::GameObject* tab) { return StageSidePanels(*this).applyTab(tab); }

// The count returned by the rebuild is kept because resultNextStageSelect limits its scrolling
// with it.
void StageSelect::stageScrollSet() { entryCount_ = StageList(*this).rebuild(); }

// The lock is tested before the selection, so a locked entry answers with its message and leaves
// the current selection and side panel alone.
void StageSelect::touchStage(engine::GameObject* entry) {
    if (!entry) return;
    engine::Transform* t = entry->transform();
    if (isShown(t, "filter")) {
        shell::PublicPopup::okPopupOpen(text(storyTabOn ? kLockedStoryText : kLockedTributeText));
        return;
    }
    if (entry->name() == curSelectStageName) return;
    // The sprites of all entries are blanked before the new one is selected, so the highlight of
    // the previous entry does not stay behind.
    if (engine::Transform* entries = list())
        for (int i = 0; i < entries->childCount(); ++i)
            if (auto* sprite = entries->child(i)->gameObject()->getComponent<engine::ui::Sprite>()) sprite->setSpriteName("");
    StageList(*this).select(entry);
    // The side panels take the bare index, so the entry's name prefix is cut off according to the
    // tab.
    if (storyTabOn) storySideInfo(afterPrefix(entry->name(), kStoryEntry));
    else ContinentSideInfo(afterPrefix(entry->name(), kTributeEntry));
}

void StageSelect::storySideInfo(const std::string& stage) { StageSidePanels(*this).story(stage); }

void StageSelect::ContinentSideInfo(const std::string& tribute) { StageSidePanels(*this).tribute(tribute); }

void StageSelect::missionSideInfo(const std::string& mission) { StageSidePanels(*this).mission(mission); }

void StageSelect::monTouch(engine::GameObject* icon) { StageDetailPopups::enemy(icon, monIndex); }

void StageSelect::itemTouch(engine::GameObject* icon) { StageDetailPopups::reward(icon, rewordIndex); }

// Clearing the name matters as well as hiding: touchStage ignores an entry whose name equals the
// current selection.
void StageSelect::close() {
    curSelectStageName.clear();
    curSelectStageSprite = nullptr;
    gameObject()->setActive(false);
}

// Reopens the territory after a played stage, scrolls to it and selects the stage that follows.
// The realm is stored even on the tribute tab, where nothing else happens.
void StageSelect::resultNextStageSelect(int realm) {
    shell::StageSelectMapUI::tempSelectMorvaneIndex = realm;
    if (!storyTabOn) return;
    // Copied before open(), because rebuilding the list may leave a different entry selected.
    const std::string played = curSelectStageName;
    open(territory);
    const auto p = engine::text::parseInt(afterPrefix(played, kStoryEntry));
    engine::Transform* entries = list();
    engine::Transform* playedEntry = p ? childAt(entries, std::string(kStoryEntry) + std::to_string(*p)) : nullptr;
    if (!playedEntry) {
        ELOG_ERROR("stage panel: the played entry \"{}\" is not in the list", played);
        return;
    }
    engine::Transform* next = childAt(entries, std::string(kStoryEntry) + std::to_string(*p + 1));
    const float y = playedEntry->localPosition().y;
    // Turns the entry's height back into its row number, the reverse of 130 - 90 n: a y of -50
    // gives -180 / -90 = 2. The same number then indexes the stage records, so list rows and
    // records must keep the same order.
    const int c = static_cast<int>((y - kRowTop) / -kRowHeight);
    const auto dominion = dominionOf(shell::StageSelectMapUI::CurSelectMorvneIndex, territory);
    int clears = 0;
    if (dominion && c >= 0 && static_cast<size_t>(c) < dominion->morvaneStageList.size() && dominion->morvaneStageList[static_cast<size_t>(c)])
        clears = dominion->morvaneStageList[static_cast<size_t>(c)]->stageClearCount;
    // The first two rows count as row 2, which keeps the list at its top; further down, the row is
    // held to at most entryCount_ - 2 so that the list does not scroll past its end. With 10
    // entries, row 9 becomes 8.
    const int shownRow = y - kRowTop > -2 * kRowHeight ? 2 : std::min(c, entryCount_ - 2);
    const int h = static_cast<int>(entries->localPosition().y);
    // The list rests at a y of -64 and rises 90 per row, so (h + 64) / 90 is the number of rows
    // already scrolled. For row 5 of 10 with h at 116, the target is 3 and 2 are done, so it moves
    // by 1.
    StageList(*this).scrollRows((shownRow - 2) - (h + 64) / static_cast<int>(kRowHeight));
    // After the last stage there is no next entry, so the played one is selected again.
    engine::Transform* touched = next ? next : playedEntry;
    touchStage(touched->gameObject());
    // Two or more clears mean the following stage was opened by an earlier win, so the opening
    // effect and sound are left out.
    if (clears > 1) return;
    setShown(touched, "OpenEffect", !isShown(touched, "ClearSprite"));
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("stageopen");
}

// The sprite of the touched button picks the action: "World_Reword" asks the reward question,
// while any other button, or none, starts what is selected on the current tab.
void StageSelect::stagePopupOpen(engine::GameObject* go) {
    auto* sprite = go ? go->getComponent<engine::ui::Sprite>() : nullptr;
    if (sprite && sprite->spriteName() == "World_Reword") {
        shell::PublicPopup::yesAnoPopupOpen(text(kRewardText), nullptr, nullptr);
        return;
    }
    if (storyTabOn) {
        stageopen(afterPrefix(curSelectStageName, kStoryEntry));
        return;
    }
    // The tribute tab selects nothing of its own: a story selection left from the Story tab
    // must not start as a tribute.
    if (!engine::text::startsWith(curSelectStageName, kTributeEntry)) {
        ELOG_WARN("stage launch: no tribute is selected (\"{}\"); nothing starts", curSelectStageName);
        return;
    }
    tributeOpen(afterPrefix(curSelectStageName, kTributeEntry));
}

Launch StageSelect::newAttempt(const char* sheet, const std::string& stage) const {
    return LaunchPreparation::attempt(*this, sheet, stage);
}

// The attempt is a local object, so if its rounds cannot be prepared, the launch handed over last
// stays as it was.
void StageSelect::tributeOpen(const std::string& tributeName) {
    Launch attempt = newAttempt(kTributeSheet, tributeName);
    if (LaunchPreparation::tributeRounds(attempt)) stageStart(std::move(attempt));
}

bool StageSelect::storyRounds(Launch& launch, const char* sheet, const char* key, const std::string& stage) {
    return LaunchPreparation::storyRounds(launch, sheet, key, stage);
}

void StageSelect::stageopen(const std::string& stageName) {
    Launch attempt = newAttempt(kStorySheet, stageName);
    attempt.keyColumn = "istageindex";
    if (storyRounds(attempt, kStorySheet, "istageindex", stageName)) stageStart(std::move(attempt));
}

// Starts the last launch again. The parameter is taken by value, so the kept launch is copied
// before its form and coins are cleared.
bool StageSelect::stageStart() { return stageStart(handedOver); }

// The order matters: checks that can refuse come first, then the start request, and action points
// are spent after the request succeeds. A refusal at any step therefore costs no points and leaves
// the panel open.
bool StageSelect::stageStart(Launch attempt) {
    attempt.heroStage = false;
    attempt.form.clear();
    attempt.roundCoins.clear();
    if (!shell::UserData::userInfo) {
        ELOG_ERROR("stage launch: no player state; stage {} does not start", attempt.stageName);
        return false;
    }
    if (!actionPointsAllow() || !inventoriesAllow(1)) return false;
    if (attempt.setupSheet == kStorySheet && !heroStageAllows(attempt)) return false;
    if (!startRequest(attempt, true)) return false;
    // Taken as a copy, so later changes to the player's formation do not alter this launch.
    attempt.formation = shell::UserData::userInfo->battlePosition;
    spendActionPoints(shell::ActionPoints::now(world().clock()));
    gameObject()->setActive(false);
    // Must come before the level load, so that the run scene finds this launch and not the
    // previous one.
    handOver(attempt);
    shell::BlackScreenLoad::levelLoad(kRunViewScene);
    return true;
}

bool StageSelect::heroStageAllows(Launch& launch) { return LaunchChecks::heroStageAllows(launch); }

// StageSelectPopup calls these checks too, so a change here affects both ways of starting a stage.
bool StageSelect::actionPointsAllow() { return LaunchChecks::actionPointsAllow(); }

bool StageSelect::inventoriesAllow(int need) { return LaunchChecks::inventoriesAllow(need); }

// The panel passes true for leadHomeOnFail and the popup passes false; the launch goes by
// reference, so the request can fill in its fields.
bool StageSelect::startRequest(Launch& launch, bool leadHomeOnFail) { return StartRequest::send(launch, leadHomeOnFail); }

void StageSelect::spendActionPoints(int64_t now) { LaunchChecks::spendActionPoints(now); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::StageSelect)
