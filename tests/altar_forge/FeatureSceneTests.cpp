// The forge and altar scenes from the demo home: entering closes the shared windows (the altar
// shows its panel with the account's figures), and the back button leads home again, where the
// windows close once more.
#include "support/HomeDemo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/BlackScreenLoad.h"
#include "engine/ui/Label.h"
#include "shell/Forge.h"
#include "shell/ResLabel.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FeatureScenes : tests::HomeDemo {
    std::string text(const std::string& path) {
        engine::GameObject* go = under(path);
        auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
        return label ? label->text() : "(no label " + path + ")";
    }
};

}  // namespace

TEST_F(FeatureScenes, EnteringClosesTheWindowsAndTheBackButtonLeadsHome) {
    struct Case {
        const char* scene;
        const char* back;
        bool altarPanel;
    };
    const Case cases[] = {{"Forge", "Forge/ForgeUI/BackButton", false}, {"Hero_Altar", "Hero_Altar/Hero_AltarUI/BackButton", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A window of the hub is open when the scene is entered.
        engine::GameObject* room = under("UI Root/CharRoomUI");
        room->setActive(true);
        loop.step();
        shell::BlackScreenLoad::levelLoad(c.scene);
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == c.scene; }, 600));
        loop.step(2);
        EXPECT_FALSE(room->activeSelf());
        EXPECT_EQ(under("UI Root/VelUI/AltarUI")->activeSelf(), c.altarPanel);
        if (c.altarPanel) {
            // The altar's bar shows the account's figures, read back from the stored record.
            const std::string bar = "UI Root/VelUI/AltarUI/ResourceTap/ResourceTap/";
            const auto& user = *shell::UserData::userInfo;
            ASSERT_GT(user.resourcesGet(shell::ResourcesName::gold), 0);
            EXPECT_EQ(text(bar + "Gold/GLabel"), shell::ResLabel::figureText(user.resourcesGet(shell::ResourcesName::gold)));
            EXPECT_EQ(text(bar + "Dia/DLabel"), shell::ResLabel::figureText(user.resourcesGet(shell::ResourcesName::diamond)));
        }
        if (std::string(c.scene) == "Forge") {
            EXPECT_NE(engine::GameObject::find("Forge")->getComponent<shell::Forge>(), nullptr);
        }
        engine::GameObject* back = engine::GameObject::find(c.back);
        ASSERT_NE(back, nullptr);
        back->sendMessage("OnClick");
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 600));
        loop.step(2);
        EXPECT_FALSE(under("UI Root/VelUI/AltarUI")->activeSelf());
    }
}
