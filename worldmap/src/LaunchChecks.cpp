/*
 * Decides whether a launch may start and books its action points once it does. The checks read the
 * current player state and change none of it; each stops at the first failure and shows one
 * dialog, so a caller only has to give up on false. Spending is a separate step that tests nothing
 * again, so it belongs after a passed check. All of it dereferences the player state directly and
 * needs one to be loaded.
 */
#include "LaunchChecks.h"

#include "PanelWidgets.h"

#include "engine/Log.h"
#include "shell/AutoXmlParser.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/Launch.h"

#include <algorithm>

namespace worldmap {

namespace {

constexpr const char* kNoPointText = "행동력이 0인 캐릭터는 전투에 참여할수 없습니다";
constexpr const char* kItemFullText = "아이템 인벤토리가 부족합니다\\n아이템 인벤토리를 확장하시겠습니까?\\n(다이아 x 5 소모)";
constexpr const char* kFollowerFullText =
    "추종자 인벤토리가 부족합니다\\n추종자 인벤토리를 확장하시겠습니까?\\n(다이아 x 5 소모)";
// The stage grants a hero on its first clear: it needs this many free slots of each inventory.
constexpr int kHeroStageSlots = 3;

// A free slot is a null entry, so an inventory of {item, null, null} has 2.
size_t freeSlots(const auto& inventory) {
    return static_cast<size_t>(std::count(inventory.begin(), inventory.end(), nullptr));
}

// The callback reads the player state when the answer comes, not when the dialog opens. Buying
// does not resume the launch, whose check has already returned false.
void askItemSlots() {
    shell::PublicPopup::yesAnoPopupOpen(
        panel::text(kItemFullText), shell::CustomDelegate([] { if (auto info = shell::UserData::userInfo) info->buyItemInv(nullptr); }), nullptr);
}

void askFollowerSlots() {
    shell::PublicPopup::yesAnoPopupOpen(
        panel::text(kFollowerFullText), shell::CustomDelegate([] { if (auto info = shell::UserData::userInfo) info->buymonInv(nullptr); }), nullptr);
}

}  // namespace

// The flag is written even when the answer is false. A stage that grants no hero, or is already
// cleared, passes without a look at the inventories.
bool LaunchChecks::heroStageAllows(Launch& launch) {
    launch.heroStage = shell::AutoXmlParser::Instance &&
                       shell::AutoXmlParser::Instance->xmlAttributeItemContain("herodefault", "istage", launch.stageName) &&
                       !shell::UserData::userInfo->isStageClear(launch.stageName);
    return !launch.heroStage || inventoriesAllow(kHeroStageSlots);
}

bool LaunchChecks::actionPointsAllow() {
    const auto& info = *shell::UserData::userInfo;
    for (int n : info.battlePosition) {
        // Zero or less marks an empty formation cell.
        if (n <= 0) continue;
        const shell::Char* hero = info.formationHero(n);
        if (!hero) {
            ELOG_ERROR("stage launch: the formation names hero {}, which the player does not have", n);
            continue;
        }
        if (hero->actionPoint < 1) {
            shell::PublicPopup::okPopupOpen(panel::text(kNoPointText));
            return false;
        }
    }
    return true;
}

bool LaunchChecks::inventoriesAllow(int need) {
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

void LaunchChecks::spendActionPoints(int64_t now) {
    auto& info = *shell::UserData::userInfo;
    for (int n : info.battlePosition) {
        if (n <= 0) continue;
        shell::Char* hero = info.formationHero(n);
        if (!hero) {
            ELOG_ERROR("stage launch: formation hero {} is outside the hero list; it spends nothing", n);
            continue;
        }
        --hero->actionPoint;
        // A regeneration already running keeps its start. Spending at 1000 and again at 1200 takes
        // 5 points to 3 and leaves the time at 1000.
        if (hero->nextAPTime == 0) hero->nextAPTime = now;
    }
}

}  // namespace worldmap
