#pragma once
// Test support for the world map's panels on the demo root scene (the road of DemoRoad): the shown
// dialog and its answers, what an object below a panel shows, the heroes' action points, and the
// launch data and panel statics put back as a fresh start has them after each test.
#include "support/DemoRoad.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/PublicPopup.h"
#include "shell/StageSelectMapUI.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectPopup.h"

#include <string>
#include <vector>

namespace testsupport {

struct PanelRoad : DemoRoad {
    static constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";

    // The road's start on a 1136 x 640 screen, with the stage panel found.
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        loop.world().screen() = {1136, 640};
        panel = worldmap::StageSelect::My();
        ASSERT_NE(panel, nullptr);
        handed().clear();
        // The HUD's hand-off still runs; the road also keeps what it was handed.
        hudHook = worldmap::StageSelect::handToHud;
        worldmap::StageSelect::handToHud = [](const worldmap::Launch& launch) {
            handed().push_back(launch);
            if (hudHook) hudHook(launch);
        };
    }

    static inline worldmap::StageSelect::LaunchHook hudHook = nullptr;
    // Every launch handed over since the set-up, in order.
    static std::vector<worldmap::Launch>& handed() {
        static std::vector<worldmap::Launch> launches;
        return launches;
    }

    void TearDown() override {
        using worldmap::StageSelect;
        using worldmap::StageSelectPopup;
        StageSelect::keepLaunch({});
        StageSelect::handToHud = hudHook;
        StageSelect::leadHome = nullptr;
        StageSelectPopup::TempMapForm().clear();
        StageSelectPopup::stageSetupSheetName.clear();
        StageSelectPopup::stageIndexKeyName.clear();
        StageSelectPopup::isGetHeroStage = false;
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        shell::StageSelectMapUI::tempSelectMorvaneIndex = -1;
        shell::UserData::userInfo.reset();
        DemoRoad::TearDown();
    }

    // The text of the shown dialog, "" when none is shown.
    std::string dialog() {
        engine::GameObject* d = under(kDialog);
        if (!d || !d->activeInHierarchy()) return "";
        return under(std::string(kDialog) + "/Label")->getComponent<engine::ui::Label>()->text();
    }
    void answer(const char* button) { shell::PublicPopup::My()->popupButtonEvent(under(std::string(kDialog) + "/" + button)); }
    void closeDialog() {
        if (!dialog().empty()) shell::PublicPopup::My()->close();
    }

    // The object at `path` below `from` (a failure when it is missing) and what it shows.
    static engine::Transform* below(engine::Transform* from, const std::string& path) {
        engine::Transform* t = from->find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    static bool shownBelow(engine::Transform* from, const std::string& path) {
        engine::Transform* t = below(from, path);
        return t && t->gameObject()->activeSelf();
    }
    static std::string spriteBelow(engine::Transform* from, const std::string& path) {
        engine::Transform* t = below(from, path);
        return t ? t->gameObject()->getComponent<engine::ui::Sprite>()->spriteName() : "?";
    }
    static std::string labelBelow(engine::Transform* from, const std::string& path) {
        engine::Transform* t = below(from, path);
        return t ? t->gameObject()->getComponent<engine::ui::Label>()->text() : "?";
    }

    worldmap::StageSelect* panel = nullptr;

    std::vector<int> points() {
        std::vector<int> out;
        for (auto& c : shell::UserData::userInfo->charList) out.push_back(c.actionPoint);
        return out;
    }
};

}  // namespace testsupport
