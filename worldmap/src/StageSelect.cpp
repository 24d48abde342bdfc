#include "worldmap/StageSelect.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/ActionPoints.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TributeStage.h"
#include "shell/UIAtlasManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/TutorialState.h"
#include "worldmap/Raid_Mgr.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace worldmap {

namespace {

using namespace panel;

constexpr const char* kNoPointText = "행동력이 0인 캐릭터는 전투에 참여할수 없습니다";
constexpr const char* kItemFullText = "아이템 인벤토리가 부족합니다\\n아이템 인벤토리를 확장하시겠습니까?\\n(다이아 x 5 소모)";
constexpr const char* kFollowerFullText =
    "추종자 인벤토리가 부족합니다\\n추종자 인벤토리를 확장하시겠습니까?\\n(다이아 x 5 소모)";
constexpr const char* kFailedText = "통신 실패";
constexpr const char* kRewardText = "보상을 받으시겠습니까?";
constexpr const char* kStoryEntry = "Button_Story";
constexpr const char* kTributeEntry = "Button_Continent";
// The stage grants a hero on its first clear: it needs this many free slots of each inventory.
constexpr int kHeroStageSlots = 3;

// The row of `sheet` whose `key` cell is `value`; -1 (logged) when there is none.
int rowOf(const char* sheet, const char* key, const std::string& value) {
    const int row = shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->sheetAttributeFind(sheet, key, value) : -1;
    if (row < 0) ELOG_ERROR("stage launch: sheet \"{}\" has no row with \"{}\" {}", sheet, key, value);
    return row;
}

std::string afterPrefix(const std::string& name, const char* prefix) {
    const std::string p(prefix);
    return name.rfind(p, 0) == 0 ? name.substr(p.size()) : name;
}

size_t freeSlots(const auto& inventory) {
    return static_cast<size_t>(std::count(inventory.begin(), inventory.end(), nullptr));
}

void askItemSlots() {
    shell::PublicPopup::yesAnoPopupOpen(
        text(kItemFullText), shell::CustomDelegate([] { if (auto info = shell::UserData::userInfo) info->buyItemInv(nullptr); }), nullptr);
}

void askFollowerSlots() {
    shell::PublicPopup::yesAnoPopupOpen(
        text(kFollowerFullText), shell::CustomDelegate([] { if (auto info = shell::UserData::userInfo) info->buymonInv(nullptr); }), nullptr);
}

// The reply's integer list under `key`; nullopt (logged) when the reply is not such an object.
std::optional<std::vector<int>> roundRates(const std::string& reply, const char* key) {
    std::string error;
    auto json = engine::parseJson(reply, &error);
    if (!json || !json->is_object() || !json->contains(key) || !(*json)[key].is_array()) {
        ELOG_ERROR("stage launch: the start reply has no list \"{}\" ({})", key, error.empty() ? reply : error);
        return std::nullopt;
    }
    std::vector<int> rates;
    for (const auto& v : (*json)[key]) {
        if (!v.is_number_integer()) {
            ELOG_ERROR("stage launch: \"{}\" of the start reply holds a value that is no integer: {}", key, v.dump());
            return std::nullopt;
        }
        rates.push_back(v.get<int>());
    }
    return rates;
}

// Tribute rows name six rounds, "-1" for none: those go, and so does the gold at their positions,
// so that entry k of the gold still belongs to round k + 1.
void dropMissingRounds(std::vector<std::string>& rounds, std::vector<int>& coins) {
    std::vector<std::string> keptRounds;
    std::vector<int> keptCoins;
    for (size_t i = 0; i < rounds.size(); ++i) {
        if (rounds[i] == "-1") continue;
        keptRounds.push_back(rounds[i]);
        if (i < coins.size()) keptCoins.push_back(coins[i]);
    }
    rounds = std::move(keptRounds);
    coins = std::move(keptCoins);
}


// Panel texts and names.
constexpr const char* kLockedStoryText = "이전 지역을 클리어해야 진행이 가능합니다.";
constexpr const char* kLockedTributeText = "해당 스테이지를 클리어해야 해금됩니다";
constexpr const char* kSelectSprite = "World_StageSelect";
constexpr const char* kSelectAtlas = "Light";
constexpr const char* kStartSprite = "World_StartBattle";
constexpr const char* kEmptyIcon = "IconEl_1";
constexpr const char* kNoEnemyIcon = "IconEl_1D";
// The first tribute's index: the tribute side panel reads row index - this of "continent".
constexpr int kFirstTribute = 511001;
// List rows: entry n stands at (0, 130 - 90 n, -65); the list scrolls by this many world units
// a row.
constexpr float kRowTop = 130;
constexpr float kRowHeight = 90;
constexpr float kRowDepth = -65;
constexpr double kRowScroll = 0.283;
// The list scrolls only beyond this many entries.
constexpr int kVisibleRows = 4;

// The territory's record: entry `territory` - 1 of realm `realm`; none (logged) when absent.
std::shared_ptr<shell::Dominion> dominionOf(int realm, int territory) {
    auto info = shell::UserData::userInfo;
    if (info && realm >= 0 && static_cast<size_t>(realm) < info->morvaneData.size() && info->morvaneData[realm]) {
        const auto& list = info->morvaneData[static_cast<size_t>(realm)]->dominionList;
        if (territory >= 1 && static_cast<size_t>(territory) <= list.size() && list[static_cast<size_t>(territory - 1)])
            return list[static_cast<size_t>(territory - 1)];
    }
    ELOG_ERROR("stage panel: the player state has no territory {} in realm {}", territory, realm);
    return nullptr;
}

std::shared_ptr<shell::Stage> stageRecord(const shell::Dominion* dominion, int stage) {
    if (!dominion) return nullptr;
    const std::string key = std::to_string(stage);
    for (const auto& s : dominion->morvaneStageList)
        if (s && s->stageIndex == key) return s;
    ELOG_ERROR("stage panel: the territory holds no record of stage {}", stage);
    return nullptr;
}

int clearedStages(const shell::Dominion* dominion) {
    if (!dominion) return 0;
    return static_cast<int>(std::count_if(dominion->morvaneStageList.begin(), dominion->morvaneStageList.end(),
                                          [](const auto& s) { return s && s->stageClearCount > 0; }));
}

// Territories of the first realm whose last story stage is cleared: they open the tributes.
int finishedFirstRealmTerritories() {
    auto info = shell::UserData::userInfo;
    if (!info || info->morvaneData.empty() || !info->morvaneData[0]) return 0;
    int finished = 0;
    for (const auto& d : info->morvaneData[0]->dominionList)
        if (d && !d->morvaneStageList.empty() && d->morvaneStageList.back() && d->morvaneStageList.back()->stageClearCount > 0)
            ++finished;
    return finished;
}

// Developer mode opens every entry, but never during a tutorial.
bool developerOpensAll() {
    const auto* data = shell::UserData::my.get();
    if (!data || !data->bIsCheatMode) return false;
    return !shell::TutorialState::anyRunning();
}

// Star marks "Star1" .. "Star" + stars shown, the others hidden.
void showStars(engine::Transform* entry, int stars) {
    for (int k = 1; k <= 3; ++k) setShown(entry, "Star" + std::to_string(k) + "/Star_Mark", k <= stars);
}

// A star time in whole seconds: "M분 S초" from a minute on, else "S초".
std::string starTime(int seconds) {
    if (seconds >= 60)
        return std::to_string(seconds / 60) + text("분 ") + std::to_string(seconds % 60) + text("초");
    return std::to_string(seconds) + text("초");
}


}  // namespace

namespace {

// The launch handed over last; only `keepLaunch` writes it.
Launch handedOver;

}  // namespace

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

engine::Transform* StageSelect::list() const { return at("Stage_Scroll/Scroll View"); }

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
    if (!tab || (sprite && sprite->spriteName().find("On") != std::string::npos)) return;
    if (!applyTab(tab)) return;
    stageScrollSet();
    ELOG_INFO("stage panel: {} tab, {} entries", storyTabOn ? "story" : "tribute", entryCount_);
}

bool StageSelect::applyTab(engine::GameObject* tab) {
    engine::Transform* tabs = tab->transform()->parent();
    engine::Transform* self = transform();
    if (tab->name() == "Story") {
        storyTabOn = true;
        showSprite(tab->getComponent<engine::ui::Sprite>(), "Button_StoryOn");
        showSprite(tabs, "Mission", "Button_MissionOFF");
        setShown(self, "Story", true);
        setShown(self, "ContinentInfo", false);
        return true;
    }
    if (tab->name() == "Mission") {
        storyTabOn = false;
        showSprite(tab->getComponent<engine::ui::Sprite>(), "Button_MissionOn");
        showSprite(tabs, "Story", "Button_StoryOff");
        setShown(self, "Story", false);
        if (childAt(self, "ContinentInfo")) {
            for (int k = 1; k <= 3; ++k) setShown(self, "ContinentInfo/Reward_Icon/Reward_" + std::to_string(k) + "/Count", false);
            setShown(self, "ContinentInfo", true);
        }
        return true;
    }
    ELOG_ERROR("stage panel: \"{}\" is no tab", tab->name());
    return false;
}

void StageSelect::stageScrollSet() {
    engine::Transform* entries = list();
    if (!entries) {
        ELOG_ERROR("content error: the stage panel has no \"Stage_Scroll/Scroll View\"");
        return;
    }
    if (auto* view = entries->gameObject()->getComponent<engine::ui::ScrollView>()) view->resetPosition();
    std::vector<engine::Transform*> old;
    for (int i = 0; i < entries->childCount(); ++i) old.push_back(entries->child(i));
    for (engine::Transform* entry : old) dropCopy(entry);
    entryCount_ = 0;
    entries->gameObject()->setActive(false);
    if (storyTabOn) storyList();
    else tributeList();
    listShown(entryCount_);
}

void StageSelect::storyList() {
    const int realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    const int row = territory + 7 * realm - 1;
    const auto min = wholeNumber(cell("territoryinfo", "istagemin", row));
    const auto max = wholeNumber(cell("territoryinfo", "istagemax", row));
    if (!min || !max) {
        ELOG_ERROR("stage panel: \"territoryinfo\" row {} has no whole \"istagemin\" / \"istagemax\"; the list stays empty", row);
        return;
    }
    const auto dominion = dominionOf(realm, territory);
    const int cleared = clearedStages(dominion.get());
    const int sel = cleared > *max - *min ? cleared - 1 : cleared;
    for (int i = *min; i <= *max; ++i) storyEntry(i - *min, i, sel, *min, *max, dominion.get());
}

engine::Transform* StageSelect::newEntry(const char* tpl, const std::string& name, int n) {
    engine::Transform* source = at(std::string("Stage_Scroll/") + tpl);
    if (!source) {
        ELOG_ERROR("content error: the stage panel has no entry template \"Stage_Scroll/{}\"", tpl);
        return nullptr;
    }
    engine::Transform* t = copyOf(*source->gameObject(), list(), name);
    t->setLocalPosition({0, kRowTop - kRowHeight * static_cast<float>(n), kRowDepth});
    t->setLocalRotation(engine::Quat::identity());
    t->setLocalScale({1, 1, 1});
    ++entryCount_;
    return t;
}

void StageSelect::storyEntry(int n, int stage, int sel, int min, int max, const shell::Dominion* dominion) {
    const std::string index = std::to_string(stage);
    engine::Transform* entry = newEntry(kStoryEntry, kStoryEntry + index, n);
    if (!entry) return;
    const int row = shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->sheetAttributeFind(kStorySheet, "istageindex", index) : -1;
    if (row < 0) ELOG_ERROR("stage panel: \"morvanestagesetup\" has no stage {}", index);
    showSprite(entry, "Back", cell(kStorySheet, "istagebanner", row));
    setText(entry, "StageName", cell(kStorySheet, lang("sstagename"), row));
    setText(entry, "GoldCostLabel", cell(kStorySheet, "iconsumgold", row));
    setText(entry, "HonorCostLabel", cell(kStorySheet, "iconsumhonor", row));
    const auto record = stageRecord(dominion, stage);
    const int stars = record ? record->stageClearStar : 0;
    const int clears = record ? record->stageClearCount : 0;
    showStars(entry, stars);
    const std::string& medal = cell(kStorySheet, "imedalindex", row);
    const std::string medalIcon =
        medal != "-1" && shell::AutoXmlParser::Instance
            ? shell::AutoXmlParser::Instance->getAttributeFind("medalofhonor", "idataindex", medal, "iiconindex")
            : std::string("-1");
    showSprite(entry, "Order", medalIcon);
    setShown(entry, "Order", stars == 3 && medalIcon.size() == 8);
    auto* own = entry->gameObject()->getComponent<engine::ui::Sprite>();
    if (n == sel) {
        select(entry->gameObject());
        if (!shell::TutorialState::charRoomTutorial()) {
            const int r = sel > max - min - 3 ? max - min - 2 : sel;
            if (auto* view = list()->gameObject()->getComponent<engine::ui::ScrollView>()) view->resetPosition();
            if (r != 0) scrollRows(r - 1);
        }
        storySideInfo(index);
    } else if (own) {
        own->setSpriteName("");
    }
    if (const auto& siege = cell(kStorySheet, "isiegewarfare", row); !siege.empty() && siege != "-1") {
        setShown(entry, "Back/Boss", true);
        showSprite(entry, "filter", "Stage_FilterBoss");
    }
    if (developerOpensAll()) {
        setShown(entry, "ClearSprite", true);
        setShown(entry, "filter", false);
    } else {
        const int progress = dominion ? dominion->progressStage : 0;
        const bool locked = stage >= min + progress;
        setShown(entry, "filter", locked);
        setShown(entry, "ClearSprite", !locked && clears > 0);
    }
    entry->gameObject()->setActive(true);
}

void StageSelect::tributeList() {
    auto info = shell::UserData::userInfo;
    const int first = wholeNumber(cell(kTributeSheet, "imissionindex", 0)).value_or(kFirstTribute);
    const int opened = finishedFirstRealmTerritories();
    const int cleared = info ? static_cast<int>(std::count_if(info->tributes.begin(), info->tributes.end(),
                                                              [](const auto& t) { return t && t->tributeClearCount > 0; }))
                             : 0;
    // One row per row of "continent" up to the first empty name.
    const auto* parser = shell::AutoXmlParser::Instance.get();
    const size_t rows = parser && parser->xmlSheetContainsAttribute("continent", "Continentname")
                            ? parser->getSheetAttributeList("continent", "Continentname").size()
                            : 0;
    for (int k = 0; static_cast<size_t>(k) < rows; ++k) {
        const std::string& name = cell("continent", "Continentname", k);
        if (name.empty()) break;
        const std::string index = std::to_string(first + k);
        engine::Transform* entry = newEntry(kTributeEntry, kTributeEntry + index, k);
        if (!entry) return;
        setText(entry, "StageName", name);
        entry->gameObject()->setActive(true);
        if (info && static_cast<size_t>(k) < info->tributes.size() && info->tributes[static_cast<size_t>(k)]) {
            shell::TributeStage& record = *info->tributes[static_cast<size_t>(k)];
            if (record.tributeClearCount > 0 && record.tributeClearStar < 1) record.tributeClearStar = 1;
            showStars(entry, record.tributeClearStar);
        }
        if (k <= cleared && k < opened) {
            setShown(entry, "filter", false);
            if (auto* forwarder = entry->gameObject()->getComponent<engine::ui::Button>()) forwarder->setEnabled(true);
        }
        const int row = parser ? parser->sheetAttributeFind(kTributeSheet, "imissionindex", index) : -1;
        showSprite(entry, "Back", cell(kTributeSheet, "istagebanner", row));
        if (auto* own = entry->gameObject()->getComponent<engine::ui::Sprite>()) own->setSpriteName("");
    }
}

void StageSelect::listShown(int entries) {
    engine::Transform* self = transform();
    list()->gameObject()->setActive(true);
    const bool any = entries > 0;
    if (!any)
        for (const char* icon : {"Mission/Item_icon/Item_A", "Mission/Item_icon/Item_B", "Mission/Item_icon/Item_C"})
            showSprite(self, icon, kEmptyIcon);
    setShown(self, "ButtonStart", any);
    setShown(self, "Mission/Scroll View/Label", any);
    setShown(self, "Mission/Popup_label14", !any);
    if (auto* view = list()->gameObject()->getComponent<engine::ui::ScrollView>()) view->setScrollEnabled(entries > kVisibleRows);
}

void StageSelect::scrollRows(double rows) {
    engine::Transform* t = list();
    auto* view = t ? t->gameObject()->getComponent<engine::ui::ScrollView>() : nullptr;
    if (!view || rows == 0) return;
    // World units up, turned into the list's own (local) offset.
    engine::Transform* parent = t->parent();
    const engine::Vec3 now = t->position();
    const engine::Vec3 target = now + engine::Vec3{0, static_cast<float>(kRowScroll * rows), 0};
    const engine::Vec3 local = parent ? parent->inverseTransformPoint(target) : target;
    view->moveRelative(local - t->localPosition());
}

void StageSelect::select(engine::GameObject* entry) {
    if (auto* sprite = entry->getComponent<engine::ui::Sprite>()) {
        if (shell::UIAtlasManager::my) sprite->setAtlas(shell::UIAtlasManager::my->getAtlas(kSelectAtlas));
        else sprite->setAtlas(std::string(shell::UIAtlasManager::kFolder) + "/" + kSelectAtlas + "/" + kSelectAtlas);
        sprite->setSpriteName(kSelectSprite);
        sprite->makePixelPerfect();
        curSelectStageSprite = sprite;
    }
    curSelectStageName = entry->name();
    showSprite(transform(), "ButtonStart", kStartSprite);
}

void StageSelect::touchStage(engine::GameObject* entry) {
    if (!entry) return;
    engine::Transform* t = entry->transform();
    if (isShown(t, "filter")) {
        shell::PublicPopup::okPopupOpen(text(storyTabOn ? kLockedStoryText : kLockedTributeText));
        return;
    }
    if (entry->name() == curSelectStageName) return;
    if (engine::Transform* entries = list())
        for (int i = 0; i < entries->childCount(); ++i)
            if (auto* sprite = entries->child(i)->gameObject()->getComponent<engine::ui::Sprite>()) sprite->setSpriteName("");
    select(entry);
    if (storyTabOn) storySideInfo(afterPrefix(entry->name(), kStoryEntry));
    else ContinentSideInfo(afterPrefix(entry->name(), kTributeEntry));
}

void StageSelect::storySideInfo(const std::string& stage) {
    const int row = rowOf(kStorySheet, "istageindex", stage);
    if (row < 0) return;
    engine::Transform* self = transform();
    const auto* parser = shell::AutoXmlParser::Instance.get();
    for (int j = 1; j <= 3; ++j) {
        const std::string icon = std::string("Story/Monster_icon/Mon_") + static_cast<char>('A' + j - 1);
        const std::string& mob = cell(kStorySheet, "imobinfo" + std::to_string(j), row);
        if (mob == "0") {
            showSprite(self, icon, kNoEnemyIcon);
        } else if (mob == "-1") {
            showSprite(self, icon, kEmptyIcon);
        } else {
            monIndex[static_cast<size_t>(j - 1)] = mob;
            showSprite(self, icon, parser ? parser->getAttributeFind("normalmob", "idataindex", mob, "iiconindex") : "");
        }
    }
    for (int j = 1; j <= 3; ++j) {
        const std::string& time = cell(kStorySheet, "itime" + std::to_string(j), row);
        const auto seconds = wholeNumber(time);
        if (!seconds) ELOG_ERROR("stage panel: \"itime{}\" of stage {} is no whole number: \"{}\"", j, stage, time);
        setText(self, "Story/Map/timeLabel" + std::to_string(j), seconds ? starTime(*seconds) : std::string());
    }
    auto* order = spriteAt(self, "Story/Map/Order");
    auto* medal = spriteAt(list(), std::string(kStoryEntry) + stage + "/Order");
    if (order) {
        order->setAtlas(medal ? medal->atlas() : nullptr);
        order->setSpriteName(medal ? medal->spriteName() : std::string());
    }
}

void StageSelect::ContinentSideInfo(const std::string& tribute) {
    engine::Transform* info = at("ContinentInfo");
    if (!info) return;
    const int row = wholeNumber(tribute).value_or(kFirstTribute - 1) - kFirstTribute;
    const char* columns[] = {"Honor_3", "Gold_2", "Dia_1"};
    for (int k = 1; k <= 3; ++k) {
        const std::string count = "Reward_Icon/Reward_" + std::to_string(k) + "/Count";
        setText(info, count, cell("continent", columns[k - 1], row));
        setShown(info, count, true);
    }
    info->gameObject()->setActive(true);
}

void StageSelect::missionSideInfo(const std::string& mission) {
    const int row = rowOf(kMissionSheet, "imissionindex", mission);
    engine::Transform* self = transform();
    setText(self, "Mission/Scroll View/Label", cell(kMissionSheet, lang("sdescription"), row));
    if (engine::Transform* scroll = childAt(self, "Mission/Scroll View"))
        if (auto* view = scroll->gameObject()->getComponent<engine::ui::ScrollView>()) view->resetPosition();
    struct Reward {
        const char* column;
        const char* sheet;
        const char* key;
    };
    static const Reward rewards[] = {{"ifollower2", "follower", "idataindex"},
                                     {"iweapon2", "arms", "iitemdataindex"},
                                     {"parmor2", "armor", "iitemdataindex"},
                                     {"passistequip2", "accessary", "iitemdataindex"}};
    const auto* parser = shell::AutoXmlParser::Instance.get();
    size_t k = 0;
    for (const auto& r : rewards) {
        const std::string& index = cell(kMissionSheet, r.column, row);
        if (index == "-1" || index.empty() || k >= rewordIndex.size()) continue;
        rewordIndex[k] = index;
        showSprite(self, std::string("Mission/Item_icon/Item_") + static_cast<char>('A' + k),
                   parser ? parser->getAttributeFind(r.sheet, r.key, index, "iiconindex") : "");
        ++k;
    }
}

// The letter after `prefix` in an icon name ("Mon_B": 1); -1 when there is none in A..C.
int iconSlot(const std::string& name, const char* prefix) {
    const std::string rest = afterPrefix(name, prefix);
    if (rest.size() != 1 || rest[0] < 'A' || rest[0] > 'C') return -1;
    return rest[0] - 'A';
}

void StageSelect::monTouch(engine::GameObject* icon) {
    auto* sprite = icon ? icon->getComponent<engine::ui::Sprite>() : nullptr;
    if (!sprite || sprite->spriteName() == kEmptyIcon || sprite->spriteName() == kNoEnemyIcon) return;
    const int slot = iconSlot(icon->name(), "Mon_");
    const auto index = slot < 0 ? std::nullopt : wholeNumber(monIndex[static_cast<size_t>(slot)]);
    if (!index) {
        ELOG_ERROR("stage panel: enemy icon \"{}\" names no enemy", icon->name());
        return;
    }
    shell::PublicPopup::enumyMonPublicPopupOpen(std::make_shared<shell::Monster>(*index, 0.0f, 0));
}

void StageSelect::itemTouch(engine::GameObject* icon) {
    auto* sprite = icon ? icon->getComponent<engine::ui::Sprite>() : nullptr;
    if (!sprite || sprite->spriteName() == kEmptyIcon) return;
    const int slot = iconSlot(icon->name(), "Item_");
    const std::string index = slot < 0 ? std::string() : rewordIndex[static_cast<size_t>(slot)];
    const auto number = wholeNumber(index);
    if (!number) {
        ELOG_ERROR("stage panel: reward icon \"{}\" names no reward", icon->name());
        return;
    }
    if (index.rfind("9905", 0) == 0) shell::PublicPopup::monPublicPopupOpen(std::make_shared<shell::Monster>(*number, 0.0f, 0));
    else shell::PublicPopup::itemPublicPopupOpen(std::make_shared<shell::Item>(*number, 0.0f, 0));
}

void StageSelect::close() {
    curSelectStageName.clear();
    curSelectStageSprite = nullptr;
    gameObject()->setActive(false);
}

void StageSelect::resultNextStageSelect(int realm) {
    shell::StageSelectMapUI::tempSelectMorvaneIndex = realm;
    if (!storyTabOn) return;
    const std::string played = curSelectStageName;
    open(territory);
    const auto p = wholeNumber(afterPrefix(played, kStoryEntry));
    engine::Transform* entries = list();
    engine::Transform* playedEntry = p ? childAt(entries, std::string(kStoryEntry) + std::to_string(*p)) : nullptr;
    if (!playedEntry) {
        ELOG_ERROR("stage panel: the played entry \"{}\" is not in the list", played);
        return;
    }
    engine::Transform* next = childAt(entries, std::string(kStoryEntry) + std::to_string(*p + 1));
    const float y = playedEntry->localPosition().y;
    const int c = static_cast<int>((y - kRowTop) / -kRowHeight);
    const auto dominion = dominionOf(shell::StageSelectMapUI::CurSelectMorvneIndex, territory);
    int clears = 0;
    if (dominion && c >= 0 && static_cast<size_t>(c) < dominion->morvaneStageList.size() && dominion->morvaneStageList[static_cast<size_t>(c)])
        clears = dominion->morvaneStageList[static_cast<size_t>(c)]->stageClearCount;
    const int shownRow = y - kRowTop > -2 * kRowHeight ? 2 : std::min(c, entryCount_ - 2);
    const int h = static_cast<int>(entries->localPosition().y);
    scrollRows((shownRow - 2) - (h + 64) / static_cast<int>(kRowHeight));
    engine::Transform* touched = next ? next : playedEntry;
    touchStage(touched->gameObject());
    if (clears > 1) return;
    setShown(touched, "OpenEffect", !isShown(touched, "ClearSprite"));
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("stageopen");
}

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
    if (curSelectStageName.rfind(kTributeEntry, 0) != 0) {
        ELOG_WARN("stage launch: no tribute is selected (\"{}\"); nothing starts", curSelectStageName);
        return;
    }
    tributeOpen(afterPrefix(curSelectStageName, kTributeEntry));
}

// The attempt's stage, sheet, realm, territory and tab, as the panel stands.
Launch StageSelect::newAttempt(const char* sheet, const std::string& stage) const {
    Launch attempt;
    attempt.setupSheet = sheet;
    attempt.stageName = stage;
    attempt.storyTab = storyTabOn;
    attempt.realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    attempt.territory = territory;
    attempt.raid = Raid_Mgr::_Instance().Raid();
    return attempt;
}

void StageSelect::tributeOpen(const std::string& tributeName) {
    Launch attempt = newAttempt(kTributeSheet, tributeName);
    const int row = rowOf(kTributeSheet, "imissionindex", tributeName);
    if (row < 0) return;
    for (int n = 1; n <= 6; ++n) attempt.rounds.push_back(cell(kTributeSheet, "icamproundsetup" + std::to_string(n), row));
    attempt.stageType = kTribute;
    stageStart(std::move(attempt));
}

bool StageSelect::storyRounds(Launch& launch, const char* sheet, const char* key, const std::string& stage) {
    const int row = rowOf(sheet, key, stage);
    if (row < 0) return false;
    auto& rounds = launch.rounds;
    rounds.assign(1, cell(sheet, "icamproundsetup1", row));
    for (int n = 2; n <= 5; ++n)
        if (const auto& id = cell(sheet, "icamproundsetup" + std::to_string(n), row); id != "-1") rounds.push_back(id);
    launch.stageType = kStory;
    if (const auto& siege = cell(sheet, "isiegewarfare", row); !siege.empty() && siege != "-1") {
        launch.stageType = kBoss;
        rounds.push_back(siege);
    }
    return true;
}

void StageSelect::stageopen(const std::string& stageName) {
    Launch attempt = newAttempt(kStorySheet, stageName);
    attempt.keyColumn = "istageindex";
    if (storyRounds(attempt, kStorySheet, "istageindex", stageName)) stageStart(std::move(attempt));
}

bool StageSelect::stageStart() { return stageStart(handedOver); }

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
    attempt.formation = shell::UserData::userInfo->battlePosition;
    spendActionPoints(shell::ActionPoints::now(world().clock()));
    gameObject()->setActive(false);
    handOver(attempt);
    shell::BlackScreenLoad::levelLoad(kRunViewScene);
    return true;
}

bool StageSelect::heroStageAllows(Launch& launch) {
    launch.heroStage = shell::AutoXmlParser::Instance &&
                       shell::AutoXmlParser::Instance->xmlAttributeItemContain("herodefault", "istage", launch.stageName) &&
                       !shell::UserData::userInfo->isStageClear(launch.stageName);
    return !launch.heroStage || inventoriesAllow(kHeroStageSlots);
}

bool StageSelect::actionPointsAllow() {
    const auto& info = *shell::UserData::userInfo;
    for (int n : info.battlePosition) {
        if (n <= 0) continue;
        auto hero = std::find_if(info.charList.begin(), info.charList.end(), [n](const shell::Char& c) { return c.charIndex == n; });
        if (hero == info.charList.end()) {
            ELOG_ERROR("stage launch: the formation names hero {}, which the player does not have", n);
            continue;
        }
        if (hero->actionPoint < 1) {
            shell::PublicPopup::okPopupOpen(text(kNoPointText));
            return false;
        }
    }
    return true;
}

bool StageSelect::inventoriesAllow(int need) {
    const auto& info = *shell::UserData::userInfo;
    const auto wanted = static_cast<size_t>(need);
    if (freeSlots(info.hasItem) < wanted) {
        askItemSlots();
        return false;
    }
    if (freeSlots(info.hasMonster) < wanted) {
        askFollowerSlots();
        return false;
    }
    return true;
}

bool StageSelect::startRequest(Launch& launch, bool leadHomeOnFail) {
    const int realm = launch.realm;
    const int kd = launch.territory;
    const std::string& stage = launch.stageName;
    shell::ServerLink::Form form;
    const char* path = shell::requestpath::kMissionStart;
    const char* rateKey = "missionRoundRate";
    if (launch.setupSheet == kStorySheet) {
        form = {{"k_idx", cell("morvaneinfo", "imorvaneindex", realm)},
                {"d_idx", cell("territoryinfo", "iterritoryindex", kd + 7 * realm - 1)},
                {"s_idx", stage}};
        path = shell::requestpath::kStageStart;
        rateKey = "stageRoundRate";
    } else if (launch.setupSheet == kTributeSheet) {
        form = {{"s_idx", stage}};
        path = shell::requestpath::kTributeStart;
        rateKey = "tributeRoundRate";
    } else {
        form = {{"k_idx", cell("morvaneinfo", "imorvaneindex", realm)},
                {"m_idx", cell("missionlist", "imorvanemap", kd - 1)},
                {"s_idx", stage}};
    }
    launch.form = std::map<std::string, std::string>(form.begin(), form.end());
    const std::string reply = shell::ServerLink::request(path, shell::ServerLink::Method::PUT, form);
    std::optional<std::vector<int>> rates;
    if (reply.size() > 1) rates = roundRates(reply, rateKey);
    if (!rates) {
        ELOG_WARN("stage launch: stage {} was not started ({} answered \"{}\")", stage, path, reply);
        if (leadHomeOnFail) shell::PublicPopup::okPopupOpen(text(kFailedText), shell::CustomDelegate([] { if (leadHome) leadHome(); }), nullptr);
        else shell::PublicPopup::okPopupOpen(text(kFailedText));
        return false;
    }
    launch.roundCoins = std::move(*rates);
    if (launch.setupSheet == kTributeSheet) dropMissingRounds(launch.rounds, launch.roundCoins);
    ELOG_INFO("stage launch: stage {} started, {} round(s)", stage, launch.rounds.size());
    return true;
}

void StageSelect::spendActionPoints(int64_t now) {
    auto& info = *shell::UserData::userInfo;
    for (int n : info.battlePosition) {
        if (n <= 0) continue;
        if (static_cast<size_t>(n) > info.charList.size()) {
            ELOG_ERROR("stage launch: formation hero {} is outside the hero list; it spends nothing", n);
            continue;
        }
        shell::Char& hero = info.charList[static_cast<size_t>(n - 1)];
        --hero.actionPoint;
        if (hero.nextAPTime == 0) hero.nextAPTime = now;
    }
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::StageSelect)
