// Wandering on the home map: arrivals rest 2 s, units that cannot arrive are sent elsewhere at the
// sixth check, and the hero room's stop and go. The defence tutorial's heroes stroll by the same
// rules between the spots of the area three parents up, on a fixture map with a seeded random source.
#include "HomeFixture.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "models/MorvaneCharacters.h"
#include "shell/MainScene.h"
#include "territory/MainNavMove.h"
#include "territory/NavWander.h"
#include "tutorials/guided/TutorialDefenceNavMove.h"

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

namespace {

constexpr uint64_t kWanderSeed = 41;

// "Map/Char Pos/CPos001" with spots at x = 0, 0.6, 1.2 and 1.8 (z = 2) beside an empty "FPos001";
// the hero stands under the first spot, 0.6 off it, on walkable ground unless `ground` is false.
struct DefenceMap {
    engine::TestLoop loop;
    GameObject* hero = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    ClipRecorder* clips = nullptr;
    tutorials::TutorialDefenceNavMove* walk = nullptr;
    std::vector<engine::Vec3> spots;

    explicit DefenceMap(bool ground = true, const std::string& key = "CPos001") {
        engine::log::clearCaptured();
        GameObject* map = loop.create("Map");
        if (ground) loop.create("Ground", map->transform())->addComponent<engine::NavArea>();
        GameObject* charPos = loop.create("Char Pos", map->transform());
        GameObject* area = loop.create("CPos001", charPos->transform());
        loop.create("FPos001", charPos->transform());
        for (float x : {0.0f, 0.6f, 1.2f, 1.8f}) {
            GameObject* spot = loop.create("S" + std::to_string(spots.size()), area->transform());
            spot->transform()->setLocalPosition({x, 0, 2});
            spots.push_back(spot->transform()->position());
        }
        engine::Random::seed(kWanderSeed);
        hero = loop.create("13011005", area->transform()->child(0));
        hero->transform()->setLocalPosition({0, 0, -0.6f});  // beside its spot: no spot is reached unwalked
        clips = hero->addComponent<ClipRecorder>();
        agent = hero->addComponent<engine::NavMeshAgent>();
        walk = hero->addComponent<tutorials::TutorialDefenceNavMove>();
        walk->key = key;
    }
    // The spots the stroll picks from the same seed, in order.
    std::vector<engine::Vec3> picks(int n) const {
        engine::Random::seed(kWanderSeed);
        std::vector<engine::Vec3> out;
        for (int i = 0; i < n; ++i)
            out.push_back(spots[static_cast<size_t>(engine::Random::stream("tutorial wander").range(0, 4))]);
        engine::Random::seed(kWanderSeed);
        return out;
    }
    int count(const std::string& clip) const {
        return static_cast<int>(std::count_if(clips->played.begin(), clips->played.end(),
                                              [&](const auto& p) { return p.second == clip; }));
    }
};

}  // namespace

TEST(DefenceWandering, TheHeroWalksToSeededSpotsOfItsAreaAndRestsTwoSecondsAtEach) {
    DefenceMap m;
    const std::vector<engine::Vec3> picks = m.picks(6);
    m.loop.step();
    EXPECT_FLOAT_EQ(m.agent->speed, 0.35f);
    EXPECT_FLOAT_EQ(m.agent->radius, 0.15f);
    ASSERT_EQ(m.clips->played.size(), 1u);
    EXPECT_EQ(m.clips->played[0].second, "Walk01");
    EXPECT_EQ(m.walk->stroll()->target, picks[0]);
    // Each arrival (closer than 0.4 at a check) stops with "Idle01", and 2 s later the next spot.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(m.loop.stepUntil([&] { return m.count("Walk01") == k + 1; }, 60 * 60));
        EXPECT_EQ(m.walk->stroll()->target, picks[static_cast<size_t>(k)]);
        ASSERT_GE(m.clips->played.size(), 2u);
        const auto& rest = m.clips->played[m.clips->played.size() - 2];
        EXPECT_EQ(rest.second, "Idle01");
        EXPECT_NEAR(m.clips->played.back().first - rest.first, 2.0, 0.05);
        EXPECT_LT((m.hero->transform()->position() - picks[static_cast<size_t>(k - 1)]).magnitude(), 0.4f);
    }
}

TEST(DefenceWandering, AHeroThatNeverArrivesGetsANewSpotAtTheSixthCheck) {
    DefenceMap m(false);  // no walkable ground: the agent never moves
    const std::vector<engine::Vec3> picks = m.picks(2);
    m.loop.step();
    const double chosen = m.clips->played.at(0).first;
    m.loop.step(330);
    EXPECT_EQ(m.count("Walk01"), 1);
    m.loop.step(60);
    ASSERT_EQ(m.count("Walk01"), 2);
    EXPECT_NEAR(m.clips->played[1].first - chosen, 6.0, 0.05);
    EXPECT_EQ(m.walk->stroll()->target, picks[1]);
    EXPECT_EQ(m.count("Idle01"), 0);
}

TEST(DefenceWandering, RunStopHoldsUntilReRunAndDisablingForgetsUntilTheNextStart) {
    DefenceMap m;
    m.loop.step();
    m.hero->sendMessage("runStop");
    EXPECT_EQ(m.clips->played.back().second, "Idle01");
    const size_t stopped = m.clips->played.size();
    const engine::Vec3 at = m.hero->transform()->position();
    m.loop.step(600);
    EXPECT_EQ(m.clips->played.size(), stopped);  // no restart on its own
    EXPECT_LT((m.hero->transform()->position() - at).magnitude(), 1e-4);
    m.hero->sendMessage("reRun");
    EXPECT_EQ(m.clips->played.back().second, "Walk01");
    // Disabled, then enabled again: nothing until the deck calls the start operation itself.
    m.walk->setEnabled(false);
    const size_t off = m.clips->played.size();
    m.walk->setEnabled(true);
    m.loop.step(600);
    EXPECT_EQ(m.clips->played.size(), off);
    m.walk->start();
    EXPECT_EQ(m.clips->played.back().second, "Walk01");
    EXPECT_FLOAT_EQ(m.agent->speed, 0.35f);
}

TEST(DefenceWandering, AnAreaWithoutSpotsIsLoggedAndTheHeroStaysPut) {
    DefenceMap m(true, "FPos001");
    m.loop.step(120);
    EXPECT_EQ(m.count("Walk01"), 0);
    EXPECT_TRUE(engine::log::capturedContains("finds no spots in area \"FPos001\""));
}

ENGINE_COMPONENT_NAMED(ClipRecorder, "ClipRecorder")

}  // namespace tests
