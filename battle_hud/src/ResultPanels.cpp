/*
 * Opens the result screen on the panel that matches the battle's outcome. setup first hides all
 * four panels, then each branch goes through show, which stops the background music and records
 * the shown panel in screen.typeObject, where the helpers in ResultParts look for it. victory does
 * the most: it reads the stage's sheet row for medal and time limits, prepares the medal icon,
 * shows the panel, then rates the time and starts the stars.
 */
#include "ResultPanels.h"

#include "ResultParts.h"
#include "battle/SheetRow.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleUI.h"
#include "battle_hud/BattleUIParent.h"
#include "battle_hud/HpBar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/CellNumber.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayEvent.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "battle/BattleHudLink.h"
#include "worldmap/Launch.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace battle_hud {

using battle::ResultType;
using worldmap::StageSelect;

namespace {

constexpr std::array<const char*, 4> kPanels = {"Victory", "Defeat", "PillageVictory", "PillageDefeat"};

void setLabel(const BattleResult& screen, const std::string& path, const std::string& value) {
    if (engine::GameObject* g = result::part(screen, path))
        if (auto* l = g->getComponent<engine::ui::Label>()) l->setText(value);
}

}  // namespace

void ResultPanels::hideWorldBars() {
    BattleUIParent* parent = BattleUIParent::my.get();
    if (!parent) return;
    for (HpBar* bar : parent->gameObject()->getComponentsInChildren<HpBar>(false)) bar->gameObject()->setActive(false);
}

void ResultPanels::show(BattleResult& screen, const char* name, const char* voiceKind) {
    if (auto* s = shell::SoundManager::my.get()) {
        // Compares the text, not the pointers; whatever is not "resultwin" gets the losing voice.
        const auto kind = std::string_view(voiceKind) == "resultwin" ? shell::CharSoundType::resultwin
                                                                     : shell::CharSoundType::resultlose;
        s->effectSoundStopPlay(s->curSetBPCharEffectSound(kind));
        s->bgmSoundStop();
    }
    // Stored even when null, so that no earlier panel stays the shown one and later clip calls do
    // nothing.
    screen.typeObject = engine::Ref<engine::GameObject>(result::part(screen, name));
    if (!screen.typeObject) {
        ELOG_ERROR("content error: no result panel \"{}/{}\"", BattleResult::kPath, name);
        return;
    }
    screen.typeObject->setActive(true);
}

void ResultPanels::setup(BattleResult& screen) {
    for (const char* panel : kPanels)
        if (engine::GameObject* g = result::part(screen, panel)) g->setActive(false);
    // Off for each result; victory turns it on again for a raid alone.
    if (engine::GameObject* raid = result::part(screen, "Victory/ResourcesLabel/Clan_Label18")) raid->setActive(false);
    switch (screen.type) {
        case ResultType::Victory:
            victory(screen);
            break;
        case ResultType::Defeat:
            show(screen, "Defeat", "resultlose");
            result::playEffect("fail");
            if (StageSelect* panel = StageSelect::My()) panel->gameObject()->setActive(false);
            break;
        case ResultType::PillageVictory:
            show(screen, "PillageVictory", "resultwin");
            result::playEffect("summons_gacha");
            break;
        case ResultType::PillageDefeat:
            plunderDefeat(screen);
            break;
    }
}

void ResultPanels::plunderDefeat(BattleResult& screen) {
    show(screen, "PillageDefeat", "resultlose");
    const int league = shell::UserData::userInfo ? shell::UserData::userInfo->getMyLeague() : 1;
    // The league's "igold" cell is shown as a loss: 500 reads "-500", a missing cell "-0". Without
    // player state league 1 is used.
    const auto gold = battle::SheetRow("plunder", "ileague", std::to_string(league)).text("igold");
    setLabel(screen, "PillageDefeat/LabelSet/Res1/Label", "-" + gold.value_or("0"));
    result::playEffect("fail");
}

void ResultPanels::victory(BattleResult& screen) {
    const worldmap::Launch& launch = battle::BattleHudLink::currentLaunch();
    const bool raid = launch.raid;
    if (raid)
        if (engine::GameObject* g = result::part(screen, "Victory/ResourcesLabel/Clan_Label18")) g->setActive(true);
    // A raid reads the story sheet whichever tab started it. The two sheets name their key column
    // differently, so sheet and column must be chosen together.
    const bool story = raid || launch.storyTab;
    const char* sheet = story ? StageSelect::kStorySheet : StageSelect::kTributeSheet;
    const std::string stage = launch.formValue("s_idx");
    const battle::SheetRow row(sheet, story ? "istageindex" : "imissionindex", stage);

    const std::string icon = medalIcon(row.text("imedalindex").value_or(""));
    // Flag and icon are set before show activates the panel, so what starts with the panel finds
    // them ready.
    shell::SoundPlayEvent::isMedal = !icon.empty();
    if (engine::GameObject* g = result::part(screen, "Victory/Order/Icon"))
        if (auto* s = g->getComponent<engine::ui::Sprite>()) s->setSpriteName(icon);

    show(screen, "Victory", "resultwin");
    result::playEffect("summons_gacha");
    // Needs show to have run, since the clip goes to the panel in typeObject.
    result::setPanelClip(screen, "01", true);

    const BattleUI* hud = BattleUI::My();
    // Without a battle HUD the time counts as 0, and so does a limit missing from the row.
    const BattleResult::Rating rating =
        BattleResult::rate(hud ? hud->curTime() : 0.0f, row.toInt("itime1").value_or(0), row.toInt("itime2").value_or(0));
    setLabel(screen, "Victory/ResourcesLabel/Label", result::text(rating.title));

    if (hud && hud->nStageType() == battle::STAGETYPE::TRIBUTE) saveTributeStars(rating.stars);
    screen.starAnimation(rating.stars);
}

void ResultPanels::saveTributeStars(int stars) {
    const std::string& stageName = battle::BattleHudLink::currentLaunch().stageName;
    ELOG_INFO("BattleResult.cs 309 {}", stageName);
    // A stage name that is no number matches no record; the request below goes out all the same.
    const auto index = shell::CellNumber::toInt(stageName);
    if (shell::UserData::userInfo && index)
        for (auto& tribute : shell::UserData::userInfo->tributes)
            if (tribute && tribute->tributeIndex == *index) {
                tribute->tributeClearStar = stars;
                break;
            }
    shell::ServerLink::request(shell::requestpath::kTributeSave, shell::ServerLink::Method::PUT);
}

std::string ResultPanels::medalIcon(const std::string& medal) {
    // An empty result stands for a cell that is not 8 characters long, a medal already held, or a
    // sheet row without an icon; victory treats the three alike and leaves isMedal false.
    if (medal.size() != 8) return "";
    const auto& info = shell::UserData::userInfo;
    if (info && std::find(info->medalListInfo.begin(), info->medalListInfo.end(), medal) != info->medalListInfo.end())
        return "";
    return battle::SheetRow("medalofhonor", "idataindex", medal).text("iiconindex").value_or("");
}

}  // namespace battle_hud
