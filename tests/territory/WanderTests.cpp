// Wandering on the home map: arrivals rest 2 s, units that cannot arrive are sent elsewhere at the
// sixth check, and the hero room's stop and go.
#include "HomeFixture.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "models/MorvaneCharacters.h"
#include "shell/MainScene.h"
#include "territory/MainNavMove.h"

#include <gtest/gtest.h>

using engine::GameObject;
using territory::MainNavMove;

namespace tests {

// Records the clips a unit is asked to play, with the game time.
class ClipRecorder : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ClipRecorder>& t) {
        t.base<engine::Behaviour>();
        t.method("animationPlay", &ClipRecorder::animationPlay);
    }
    void animationPlay(std::string clip) { played.push_back({world().clock().time(), clip}); }
    std::vector<std::pair<double, std::string>> played;
};

namespace {

// A unit standing on slot `at` of area "CPos001", with slots at the given x positions.
struct Stroll : HomeFixture {
    GameObject* unit = nullptr;
    ClipRecorder* clips = nullptr;
    MainNavMove* walk = nullptr;

    Stroll(std::vector<float> slotsX, bool ground) {
        GameObject* charPos = child(map->transform(), "Char Pos");
        GameObject* area = child(charPos->transform(), "CPos001");
        for (size_t i = 0; i < slotsX.size(); ++i) child(area->transform(), "S" + std::to_string(i), slotsX[i]);
        if (ground) child(map->transform(), "Ground")->addComponent<engine::NavArea>();
        enterHome();
        loop.step();  // the controller's first frame: `my`
        unit = child(area->transform()->child(0), "Unit");
        clips = unit->addComponent<ClipRecorder>();
        unit->addComponent<engine::NavMeshAgent>();
        walk = unit->addComponent<MainNavMove>();
        walk->key = "CPos001";
    }
    int count(const std::string& clip) const {
        return static_cast<int>(std::count_if(clips->played.begin(), clips->played.end(),
                                              [&](const auto& p) { return p.second == clip; }));
    }
};

}  // namespace

TEST(Wandering, TheAgentIsSlowedAndAnArrivalRestsTwoSeconds) {
    Stroll w({0, 0.1f}, true);
    w.loop.step();
    auto* agent = w.unit->getComponent<engine::NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->speed, 0.35f);
    EXPECT_FLOAT_EQ(agent->radius, 0.15f);
    ASSERT_EQ(w.clips->played.size(), 1u);
    EXPECT_EQ(w.clips->played[0].second, "Walk01");
    const double chosen = w.clips->played[0].first;
    w.loop.step(66);  // the first check: within 0.4 of every slot
    ASSERT_EQ(w.clips->played.size(), 2u);
    EXPECT_EQ(w.clips->played[1].second, "Idle01");
    EXPECT_NEAR(w.clips->played[1].first - chosen, 1.0, 0.05);
    w.loop.step(120);
    ASSERT_GE(w.clips->played.size(), 3u);
    EXPECT_EQ(w.clips->played[2].second, "Walk01");
    EXPECT_NEAR(w.clips->played[2].first - w.clips->played[1].first, 2.0, 0.05);
}

TEST(Wandering, AUnitThatCannotArriveIsSentElsewhereAtTheSixthCheck) {
    Stroll w({4, -4}, false);  // no ground: the agent never moves
    w.loop.step();
    ASSERT_EQ(w.count("Walk01"), 1);
    const double chosen = w.clips->played[0].first;
    w.loop.step(330);
    EXPECT_EQ(w.count("Walk01"), 1);
    w.loop.step(60);
    ASSERT_EQ(w.count("Walk01"), 2);
    EXPECT_NEAR(w.clips->played[1].first - chosen, 6.0, 0.05);
    EXPECT_EQ(w.count("Idle01"), 0);
}

TEST(Wandering, RunStopStandsStillOnTheTintedDiscAndReRunWalksAgain) {
    Stroll w({4, -4}, true);
    w.loop.writeContent("Resources/QD/Materials/Shadow.mat", R"({"shader": "Unlit/Transparent"})");
    w.loop.writeContent("Resources/QD/Materials/EChoice.mat", R"({"shader": "Unlit/Transparent"})");
    GameObject* shadow = w.child(w.unit->transform(), "Shadow");
    auto* disc = shadow->addComponent<engine::Renderer>();
    w.unit->addComponent<models::MorvaneCharacters>()->shadow = engine::Ref<GameObject>(shadow);
    w.loop.step();
    w.unit->sendMessage("runStop");
    EXPECT_EQ(w.clips->played.back().second, "Idle01");
    ASSERT_TRUE(disc->sharedMaterial());
    auto own = disc->material();
    const engine::Color tint = own->getColor("_TintColor");
    EXPECT_NEAR(tint.r, 160 / 255.0f, 1e-5);
    EXPECT_NEAR(tint.g, 90 / 255.0f, 1e-5);
    EXPECT_NEAR(tint.b, 50 / 255.0f, 1e-5);
    const size_t before = w.clips->played.size();
    const engine::Vec3 at = w.unit->transform()->position();
    w.loop.step(600);
    EXPECT_EQ(w.clips->played.size(), before);  // no checks while stopped
    EXPECT_LT((w.unit->transform()->position() - at).magnitude(), 1e-4);
    w.unit->sendMessage("reRun");
    EXPECT_EQ(w.clips->played.back().second, "Walk01");
    EXPECT_NE(disc->sharedMaterial()->name().find("Shadow"), std::string::npos);
    w.loop.step(120);
    EXPECT_GT((w.unit->transform()->position() - at).magnitude(), 0.1);
}

ENGINE_COMPONENT_NAMED(ClipRecorder, "ClipRecorder")

}  // namespace tests
