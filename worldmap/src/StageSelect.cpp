#include "worldmap/StageSelect.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/ActionPoints.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/ServerLink.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <algorithm>

namespace worldmap {

namespace {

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

std::string text(const char* korean) { return shell::LanguageMgr::Instance().getInCodeLanguageString(korean); }

const std::string& cell(std::string_view sheet, std::string_view column, int row) {
    static const std::string none;
    return shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(sheet, column, row)
                                          : none;
}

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

}  // namespace

bool StageSelect::selectStoryTap = false;
std::string StageSelect::stageSetupSheetName;
std::string StageSelect::stageIndexKeyName;
bool StageSelect::isGetHeroStage = false;
std::string StageSelect::StageName;
int StageSelect::CurKDindex = 0;
int StageSelect::hudStageType = StageSelect::kStory;
StageSelect::Hook StageSelect::leadHome = nullptr;
StageSelect::Hook StageSelect::handToHud = nullptr;

std::map<std::string, std::string>& StageSelect::TempMapForm() {
    static std::map<std::string, std::string> form;
    return form;
}

std::vector<std::string>& StageSelect::hudRoundList() {
    static std::vector<std::string> rounds;
    return rounds;
}

std::vector<int>& StageSelect::hudRoundCoin() {
    static std::vector<int> coins;
    return coins;
}

void StageSelect::describe(engine::TypeInfo<StageSelect>& t) {
    t.base<engine::Behaviour>();
    t.field("curSelectStageName", &StageSelect::curSelectStageName);
    t.method("stagePopupOpen", &StageSelect::stagePopupOpen);
    t.method("open", &StageSelect::open);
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

void StageSelect::open(int territory) {
    CurKDindex = territory;
    selectStoryTap = true;
    gameObject()->setActive(true);
}

void StageSelect::stagePopupOpen(engine::GameObject* go) {
    auto* sprite = go ? go->getComponent<engine::ui::Sprite>() : nullptr;
    if (sprite && sprite->spriteName() == "World_Reword") {
        shell::PublicPopup::yesAnoPopupOpen(text(kRewardText), nullptr, nullptr);
        return;
    }
    if (selectStoryTap) stageopen(afterPrefix(curSelectStageName, kStoryEntry));
    else tributeOpen(afterPrefix(curSelectStageName, kTributeEntry));
}

void StageSelect::tributeOpen(const std::string& tributeName) {
    stageSetupSheetName = kTributeSheet;
    StageName = tributeName;
    const int row = rowOf(kTributeSheet, "imissionindex", tributeName);
    if (row < 0) return;
    auto& rounds = hudRoundList();
    rounds.clear();
    for (int n = 1; n <= 6; ++n) rounds.push_back(cell(kTributeSheet, "icamproundsetup" + std::to_string(n), row));
    hudStageType = kTribute;
    stageStart();
}

void StageSelect::stageopen(const std::string& stageName) {
    StageName = stageName;
    stageSetupSheetName = kStorySheet;
    stageIndexKeyName = "istageindex";
    const int row = rowOf(kStorySheet, "istageindex", stageName);
    if (row < 0) return;
    auto& rounds = hudRoundList();
    rounds.assign(1, cell(kStorySheet, "icamproundsetup1", row));
    for (int n = 2; n <= 5; ++n)
        if (const auto& id = cell(kStorySheet, "icamproundsetup" + std::to_string(n), row); id != "-1") rounds.push_back(id);
    hudStageType = kStory;
    if (const auto& siege = cell(kStorySheet, "isiegewarfare", row); siege != "-1") {
        hudStageType = kBoss;
        rounds.push_back(siege);
    }
    stageStart();
}

bool StageSelect::stageStart() {
    isGetHeroStage = false;
    auto info = shell::UserData::userInfo;
    if (!info) {
        ELOG_ERROR("stage launch: no player state; stage {} does not start", StageName);
        return false;
    }
    if (!actionPointsAllow() || !inventoriesAllow(1)) return false;
    if (stageSetupSheetName == kStorySheet) {
        isGetHeroStage = shell::AutoXmlParser::Instance &&
                         shell::AutoXmlParser::Instance->xmlAttributeItemContain("herodefault", "istage", StageName) &&
                         !info->isStageClear(StageName);
        if (isGetHeroStage && !inventoriesAllow(kHeroStageSlots)) return false;
    }
    if (!startRequest()) return false;
    spendActionPoints();
    gameObject()->setActive(false);
    if (handToHud) handToHud();
    shell::BlackScreenLoad::levelLoad(kRunViewScene);
    return true;
}

bool StageSelect::actionPointsAllow() const {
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

bool StageSelect::inventoriesAllow(int need) const {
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

bool StageSelect::startRequest() {
    const int realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    shell::ServerLink::Form form;
    const char* path = "user/morvane/mission/start/";
    const char* rateKey = "missionRoundRate";
    if (stageSetupSheetName == kStorySheet) {
        form = {{"k_idx", cell("morvaneinfo", "imorvaneindex", realm)},
                {"d_idx", cell("territoryinfo", "iterritoryindex", CurKDindex + 7 * realm - 1)},
                {"s_idx", StageName}};
        path = "user/morvane/stage/start/";
        rateKey = "stageRoundRate";
    } else if (stageSetupSheetName == kTributeSheet) {
        form = {{"s_idx", StageName}};
        path = "user/morvane/tribute/start/";
        rateKey = "tributeRoundRate";
    } else {
        form = {{"k_idx", cell("morvaneinfo", "imorvaneindex", realm)},
                {"m_idx", cell("missionlist", "imorvanemap", CurKDindex - 1)},
                {"s_idx", StageName}};
    }
    TempMapForm() = std::map<std::string, std::string>(form.begin(), form.end());
    const std::string reply = shell::ServerLink::request(path, shell::ServerLink::Method::PUT, form);
    std::optional<std::vector<int>> rates;
    if (reply.size() > 1) rates = roundRates(reply, rateKey);
    if (!rates) {
        ELOG_WARN("stage launch: stage {} was not started ({} answered \"{}\")", StageName, path, reply);
        shell::PublicPopup::okPopupOpen(text(kFailedText), shell::CustomDelegate([] { if (leadHome) leadHome(); }), nullptr);
        return false;
    }
    hudRoundCoin() = std::move(*rates);
    if (stageSetupSheetName == kTributeSheet) dropMissingRounds(hudRoundList(), hudRoundCoin());
    ELOG_INFO("stage launch: stage {} started, {} round(s)", StageName, hudRoundList().size());
    return true;
}

void StageSelect::spendActionPoints() const {
    auto& info = *shell::UserData::userInfo;
    const int64_t now = shell::ActionPoints::now(world().clock());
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
