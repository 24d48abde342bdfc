/*
 * Builds the scrolling list of the stage panel and keeps its selection. A rebuild drops the old
 * rows, hides the list, copies one template per story stage or tribute, fills each copy from the
 * data sheets and the player's records, and shows the list again. The story path also selects the
 * stage to play next, scrolls to it and has the panel show its side information. Selection is
 * written into the panel itself, while the row count stays here and decides which widgets appear
 * and whether the list can scroll.
 */
#include "StageList.h"

#include "PanelWidgets.h"
#include "StageRecords.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/MorVane.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TributeStage.h"
#include "shell/TutorialState.h"
#include "shell/UIAtlasManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <vector>

namespace worldmap {

namespace {

using namespace panel;

constexpr const char* kSelectSprite = "World_StageSelect";
constexpr const char* kSelectAtlas = "Light";
constexpr const char* kStartSprite = "World_StartBattle";
// The list scrolls by this many world units a row, and only beyond this many entries.
constexpr double kRowScroll = 0.283;
constexpr int kVisibleRows = 4;

engine::ui::ScrollView* scrollViewOf(engine::Transform* list) {
    return list ? list->gameObject()->getComponent<engine::ui::ScrollView>() : nullptr;
}

}  // namespace

StageList::StageList(StageSelect& panel) : panel_(panel) {}

engine::Transform* StageList::entries() const { return entriesOf(panel_); }

engine::Transform* StageList::entriesOf(const StageSelect& panel) { return panel.transform()->find("Stage_Scroll/Scroll View"); }

int StageList::rebuild() {
    engine::Transform* list = entries();
    if (!list) {
        ELOG_ERROR("content error: the stage panel has no \"Stage_Scroll/Scroll View\"");
        return 0;
    }
    if (auto* view = scrollViewOf(list)) view->resetPosition();
    // The children are gathered first because dropping entries while walking the live child list
    // by index could skip some.
    std::vector<engine::Transform*> old;
    for (int i = 0; i < list->childCount(); ++i) old.push_back(list->child(i));
    for (engine::Transform* entry : old) dropCopy(entry);
    count_ = 0;
    // Hidden while the rows are made; listShown turns it on again, also when a builder stopped
    // early with few or no rows.
    list->gameObject()->setActive(false);
    if (panel_.storyTabOn) storyList();
    else tributeList();
    listShown();
    return count_;
}

void StageList::storyList() {
    const int realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    // The sheet holds seven territories per realm; realm counts from 0, territory from 1 and rows
    // from 0. Realm 1, territory 3 reads row 3 + 7 - 1 = 9.
    const int row = panel_.territory + 7 * realm - 1;
    const auto min = engine::text::parseInt(cell("territoryinfo", "istagemin", row));
    const auto max = engine::text::parseInt(cell("territoryinfo", "istagemax", row));
    if (!min || !max) {
        ELOG_ERROR("stage panel: \"territoryinfo\" row {} has no whole \"istagemin\" / \"istagemax\"; the list stays empty", row);
        return;
    }
    const auto dominion = dominionOf(realm, panel_.territory);
    const int cleared = clearedStages(dominion.get());
    // Selects the first stage not cleared yet, or the last one when all are done. For stages 10 to
    // 19, 4 cleared selects row 4, and 10 cleared exceeds 9, so row 9 is taken.
    const int sel = cleared > *max - *min ? cleared - 1 : cleared;
    for (int i = *min; i <= *max; ++i) storyEntry(i - *min, i, sel, *min, *max, dominion.get());
}

// Copies a template from "Stage_Scroll" into the list as row n, counted from 0. Only a successful
// copy raises count_, so the count matches the rows really there; callers must handle null.
engine::Transform* StageList::newEntry(const char* tpl, const std::string& name, int n) {
    engine::Transform* source = panel_.transform()->find(std::string("Stage_Scroll/") + tpl);
    if (!source) {
        ELOG_ERROR("content error: the stage panel has no entry template \"Stage_Scroll/{}\"", tpl);
        return nullptr;
    }
    engine::Transform* t = copyOf(*source->gameObject(), entries(), name);
    // Sets the whole local transform so that neither the template's own placement nor its scale
    // carries over; each row lies kRowHeight below the one before.
    t->setLocalPosition({0, kRowTop - kRowHeight * static_cast<float>(n), kRowDepth});
    t->setLocalRotation(engine::Quat::identity());
    t->setLocalScale({1, 1, 1});
    ++count_;
    return t;
}

// Fills one story row: n is its place in the list, stage its number in the sheet, and sel the
// place to select. A null dominion means no progress, which gives no stars and a locked row.
void StageList::storyEntry(int n, int stage, int sel, int min, int max, const shell::Dominion* dominion) {
    const char* sheet = StageSelect::kStorySheet;
    const std::string index = std::to_string(stage);
    engine::Transform* entry = newEntry(kStoryEntry, kStoryEntry + index, n);
    if (!entry) return;
    const int row = shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->sheetAttributeFind(sheet, "istageindex", index) : -1;
    if (row < 0) ELOG_ERROR("stage panel: \"morvanestagesetup\" has no stage {}", index);
    showSprite(entry, "Back", cell(sheet, "istagebanner", row));
    setText(entry, "StageName", cell(sheet, lang("sstagename"), row));
    setText(entry, "GoldCostLabel", cell(sheet, "iconsumgold", row));
    setText(entry, "HonorCostLabel", cell(sheet, "iconsumhonor", row));
    const auto record = stageRecord(dominion, stage);
    const int stars = record ? record->stageClearStar : 0;
    const int clears = record ? record->stageClearCount : 0;
    showStars(entry, stars);
    const std::string& medal = cell(sheet, "imedalindex", row);
    const std::string medalIcon =
        medal != "-1" && shell::AutoXmlParser::Instance
            ? shell::AutoXmlParser::Instance->getAttributeFind("medalofhonor", "idataindex", medal, "iiconindex")
            : std::string("-1");
    showSprite(entry, "Order", medalIcon);
    // The medal appears only after a three-star clear and only with an eight-character icon name;
    // the "-1" used for "no medal" fails that length test.
    setShown(entry, "Order", stars == 3 && medalIcon.size() == 8);
    auto* own = entry->gameObject()->getComponent<engine::ui::Sprite>();
    if (n == sel) {
        select(entry->gameObject());
        if (!shell::TutorialState::charRoomTutorial()) {
            // Leaves one row above the selection where possible, and stops at the end of the list.
            // With ten stages, row 5 scrolls by 4 and shows rows 4 to 7; row 9 is past the limit
            // of 6, so r is 7 and a scroll of 6 shows the last four rows.
            const int r = sel > max - min - 3 ? max - min - 2 : sel;
            // scrollRows moves relative to the current place, so the view goes back to the top
            // first.
            if (auto* view = scrollViewOf(entries())) view->resetPosition();
            if (r != 0) scrollRows(r - 1);
        }
        panel_.storySideInfo(index);
    } else if (own) {
        own->setSpriteName("");
    }
    if (const auto& siege = cell(sheet, "isiegewarfare", row); !siege.empty() && siege != "-1") {
        setShown(entry, "Back/Boss", true);
        showSprite(entry, "filter", "Stage_FilterBoss");
    }
    if (developerOpensAll()) {
        setShown(entry, "ClearSprite", true);
        setShown(entry, "filter", false);
    } else {
        const int progress = dominion ? dominion->progressStage : 0;
        // With min 10 and progressStage 3, stages 10 to 12 are open and 13 onwards locked; with
        // progress 0 even the first is locked.
        const bool locked = stage >= min + progress;
        setShown(entry, "filter", locked);
        setShown(entry, "ClearSprite", !locked && clears > 0);
    }
    entry->gameObject()->setActive(true);
}

// Makes one row per continent. Row k belongs to mission first + k and to the player's tribute
// record k, so the three sources have to stay in the same order.
void StageList::tributeList() {
    const char* sheet = StageSelect::kTributeSheet;
    auto info = shell::UserData::userInfo;
    const int first = engine::text::toInt(cell(sheet, "imissionindex", 0), kFirstTribute);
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
            // A cleared tribute is worth at least one star. The record is a reference, so this
            // changes the player's data in memory and not just the display.
            if (record.tributeClearCount > 0 && record.tributeClearStar < 1) record.tributeClearStar = 1;
            showStars(entry, record.tributeClearStar);
        }
        // Two limits open a row: every earlier clear opens one more, and the finished territories
        // of the first realm cap them. With 2 cleared and 5 finished, rows 0 to 2 open; with 2
        // cleared and 1 finished, only row 0.
        if (k <= cleared && k < opened) {
            setShown(entry, "filter", false);
            if (auto* forwarder = entry->gameObject()->getComponent<engine::ui::Button>()) forwarder->setEnabled(true);
        }
        const int row = parser ? parser->sheetAttributeFind(sheet, "imissionindex", index) : -1;
        showSprite(entry, "Back", cell(sheet, "istagebanner", row));
        if (auto* own = entry->gameObject()->getComponent<engine::ui::Sprite>()) own->setSpriteName("");
    }
}

void StageList::listShown() {
    engine::Transform* self = panel_.transform();
    // entries() is used unchecked here because rebuild returned already if the list was missing.
    entries()->gameObject()->setActive(true);
    const bool any = count_ > 0;
    if (!any)
        for (const char* icon : {"Mission/Item_icon/Item_A", "Mission/Item_icon/Item_B", "Mission/Item_icon/Item_C"})
            showSprite(self, icon, kEmptyIcon);
    setShown(self, "ButtonStart", any);
    setShown(self, "Mission/Scroll View/Label", any);
    setShown(self, "Mission/Popup_label14", !any);
    if (auto* view = scrollViewOf(entries())) view->setScrollEnabled(count_ > kVisibleRows);
}

void StageList::scrollRows(double rows) {
    engine::Transform* t = entries();
    auto* view = scrollViewOf(t);
    if (!view || rows == 0) return;
    // World units up, turned into the list's own (local) offset.
    engine::Transform* parent = t->parent();
    const engine::Vec3 now = t->position();
    // The step is a world distance, but moveRelative gets a local one. Two rows are 0.566 world
    // units, which under an unrotated parent scaled to 0.01 become 56.6 local units.
    const engine::Vec3 target = now + engine::Vec3{0, static_cast<float>(kRowScroll * rows), 0};
    const engine::Vec3 local = parent ? parent->inverseTransformPoint(target) : target;
    view->moveRelative(local - t->localPosition());
}

void StageList::select(engine::GameObject* entry) {
    if (auto* sprite = entry->getComponent<engine::ui::Sprite>()) {
        // Without the atlas manager the atlas is named by its path, folder and file both being
        // "Light".
        if (shell::UIAtlasManager::my) sprite->setAtlas(shell::UIAtlasManager::my->getAtlas(kSelectAtlas));
        else sprite->setAtlas(std::string(shell::UIAtlasManager::kFolder) + "/" + kSelectAtlas + "/" + kSelectAtlas);
        sprite->setSpriteName(kSelectSprite);
        sprite->makePixelPerfect();
        panel_.curSelectStageSprite = sprite;
    }
    // The name is stored even if the entry has no sprite, so the panel still knows which stage is
    // selected.
    panel_.curSelectStageName = entry->name();
    showSprite(panel_.transform(), "ButtonStart", kStartSprite);
}

}  // namespace worldmap
