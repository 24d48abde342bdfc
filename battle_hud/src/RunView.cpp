/*
 * Runs the opening of a battle: it sets the title, waits, then either loads the map at once or
 * plays a cut-scene and loads the map when that ends. start looks up the title label before it
 * launches runIn, because runIn and setTitle use the cached label directly. openEvent carries the
 * choice from setTitle across the wait. labelMove1 hands over to labelMove2 by the name registered
 * in describe, so the two must match.
 */
#include "battle_hud/RunView.h"

#include "battle/BattleStage.h"
#include "battle/SheetRow.h"
#include "battle_hud/BattleUI.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/Stage.h"
#include "worldmap/Launch.h"
#include "worldmap/StageSelect.h"

namespace battle_hud {

namespace {
constexpr const char* kNoCutScene = "-1";
}

void RunView::describe(engine::TypeInfo<RunView>& t) {
    t.base<engine::Behaviour>();
    t.field("openEvent", &RunView::openEvent);
    t.method("labelMove1", &RunView::labelMove1);
    t.method("labelMove2", &RunView::labelMove2);
    t.routine("runIn", &RunView::runIn);
}

void RunView::start() {
    if (!title()) ELOG_ERROR("content error: the run-in has no title label \"{}\"", kLabelPath);
    startRoutine("runIn");
}

engine::ui::Label* RunView::title() {
    // A failed look-up leaves the reference empty, so the next call searches again; callers must
    // expect null.
    if (!label)
        if (engine::Transform* t = transform()->find(kLabelPath))
            label = engine::Ref<engine::ui::Label>(t->gameObject()->getComponent<engine::ui::Label>());
    return label.get();
}

engine::Routine RunView::runIn() {
    world().clock().setTimeScale(1);
    // Reset before setTitle, which may replace it for a story stage; raids return early there and
    // keep this value, so they go straight to firstMap.
    openEvent = kNoCutScene;
    shell::DelegateWizard::uiAllWindowClose();
    if (label) label->transform()->setLocalPosition({350, 0, 0});
    setTitle();
    co_await engine::wait::seconds(kWaitSeconds);
    if (openEvent == kNoCutScene) {
        firstMap();
        co_return;
    }
    const std::string id = openEvent;
    ELOG_INFO("run-in: the opening cut-scene D_{} plays first", id);
    // The callback holds its own copy of id and calls a static method, so it does not depend on
    // this view still existing when the cut-scene ends.
    cutscenes::RN_Mgr::_Instance().OpenDirScene("D_" + id, [id] {
        ELOG_INFO("run-in: the opening cut-scene D_{} has ended", id);
        firstMap();
    });
}

// Raids and story stages name themselves; tribute and mission battles keep the scene's title.
void RunView::setTitle() {
    const worldmap::Launch& launch = battle::BattleHudLink::currentLaunch();
    if (launch.raid) {
        if (label) label->setText(kRaidTitle);
        return;
    }
    if (!launch.storyTab) return;
    const std::string& stage = launch.stageName;
    battle::SheetRow row(worldmap::StageSelect::kStorySheet, "istageindex", stage);
    const shell::Stage* record = battle::BattleStage::storyStageRecord("run-in");
    // The cut-scene belongs to the first play: a stage with a clear on record, or with no record
    // found, keeps kNoCutScene.
    if (record && record->stageClearCount == 0) openEvent = row.text("iopeneventindex").value_or(kNoCutScene);
    const auto title = row.text(shell::LanguageMgr::_Instance().getSheetLanguageString("sstagename"));
    if (label && title) label->setText(*title);
}

// Only the HUD that holds the launched battle (its link) loads its map.
void RunView::firstMap() {
    BattleUI* hud = BattleUI::My();
    if (hud && battle::BattleHudLink::current() == hud) hud->NextMapLoad();
    else ELOG_ERROR("run-in: {}; no map loads", hud ? "the battle HUD holds no launched battle" : "no battle HUD");
}

void RunView::labelMove1() {
    if (!title()) return;
    engine::tween::Args a;
    // The title slides in from the x of 350 set by runIn to the local origin.
    a.amount = {0, 0, 0};
    a.isLocal = true;
    a.time = 1.5;
    a.delay = 0.6;
    a.onComplete.method = "labelMove2";
    a.onComplete.target = engine::Ref<engine::GameObject>(gameObject());
    engine::tween::moveTo(label->gameObject(), a);
}

void RunView::labelMove2() {
    if (!label) return;
    engine::tween::stop(label->gameObject());
    engine::tween::Args a;
    // Starting from the current position changes x alone, so the title leaves sideways at the
    // height it has.
    engine::Vec3 to = label->transform()->localPosition();
    to.x = -700;
    a.amount = to;
    a.isLocal = true;
    a.time = 3;
    a.delay = 1;
    engine::tween::moveTo(label->gameObject(), a);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::RunView)
