// The cut-scene actors: the actor-state table and the walk of one actor over a walkable ground
// to its point, reporting its arrival to the cut-scene root "D_Test".
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "models/MorvaneCharacters.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/SheetFixture.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using cutscenes::Dir_Mgr;
using cutscenes::Dir_NavMove;

namespace {

// Answers "animationPlay" like a monster model, and "EndMove" like the cut-scene root.
struct ActorProbe : Behaviour {
    static void describe(TypeInfo<ActorProbe>& t) {
        t.base<Behaviour>();
        t.method("animationPlay", &ActorProbe::animationPlay);
        t.method("EndMove", &ActorProbe::EndMove);
    }
    void animationPlay(std::string name) { played.push_back(name); }
    void EndMove() { ++endMoves; }
    // Kept in call order with repeats, so a test can check the walk's clip followed by the idle.
    std::vector<std::string> played;
    int endMoves = 0;
};

// A hero model that keeps the names it was asked to play.
struct RecordingModel : models::MorvaneCharacters {
    static void describe(TypeInfo<RecordingModel>& t) { t.base<models::MorvaneCharacters>(); }
    // Doesn't call the base, so the request is written down and no clip is played.
    void animationPlay(std::string name) override { played.push_back(name); }
    std::vector<std::string> played;
};

}  // namespace

ENGINE_DESCRIBED(ActorProbe)
ENGINE_DESCRIBED(RecordingModel)

namespace {

struct Actors : ::testing::Test {
    TestLoop loop;
    ActorProbe* root = nullptr;
    Dir_Mgr* mgr = nullptr;

    void SetUp() override {
        log::clearCaptured();
        auto* ground = loop.create("Ground")->addComponent<NavArea>();
        ground->size = {40, 40};
        // The size is set after the component was added, so the area is switched off and on to be
        // enabled again with its 40 by 40 size.
        ground->setEnabled(false);
        ground->setEnabled(true);
        GameObject* scene = loop.create("D_Test");
        root = scene->addComponent<ActorProbe>();
        // Must match the root object's name, since arrivals are reported to the root of the
        // current scene.
        cutscenes::RN_Mgr::_Instance().setSceneName("D_Test");
        mgr = loop.create("Dir_Mgr", loop.create("Singleton Object", scene->transform())->transform())
                  ->addComponent<Dir_Mgr>();
    }
    // RN_Mgr is a singleton that outlives the test's world, so the name is taken back.
    void TearDown() override { cutscenes::RN_Mgr::_Instance().setSceneName(""); }

    // An actor at `at` with an agent and a mover; a hero carries a model, others a probe.
    Dir_NavMove* actor(Vec3 at, bool hero = false) {
        GameObject* g = loop.create(hero ? "13010001" : "15011001");
        g->transform()->setPosition(at);
        // Added before the mover, so that the agent is there when init() runs and the tests can
        // read `_nma` straight away.
        g->addComponent<NavMeshAgent>();
        if (hero)
            g->addComponent<RecordingModel>();
        else
            g->addComponent<ActorProbe>();
        auto* m = g->addComponent<Dir_NavMove>();
        m->init();
        m->_bCharacter = hero;
        // The hero's key is the id under which the manager keeps its stance. Other actors have
        // none.
        m->_strKey = hero ? "13010001" : "";
        return m;
    }
    // actor() adds one of the two recorders, so the first lookup decides which list to return. It
    // is the live list, not a copy.
    static std::vector<std::string>& played(Dir_NavMove* m) {
        if (auto* r = m->getComponent<RecordingModel>()) return r->played;
        return m->getComponent<ActorProbe>()->played;
    }
};

TEST_F(Actors, ActionCodesNameTheirAnimations) {
    // An empty code gives the same animation as "05".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"01", "Walk01"}, {"02", "Move01"}, {"03", "Attak01"}, {"04", "Damage01"}, {"05", "Idle01"}, {"", "Idle01"}};
    for (const auto& [code, name] : cases) EXPECT_EQ(Dir_Mgr::XmlToAni(code), name) << code;
}

TEST_F(Actors, TheManagerRegistersWhileEnabledAndKeepsEachHerosStance) {
    EXPECT_EQ(&Dir_Mgr::_Instance(), mgr);
    // False stands for calm and gives "Idle03", true for battle-ready and gives "Dir02".
    mgr->AddCharDic("13010001", false);
    EXPECT_EQ(mgr->GetCharDicIdleState("13010001"), "Idle03");
    mgr->ReplaceCharDic("13010001", true);
    EXPECT_EQ(mgr->GetCharDicIdleState("13010001"), "Dir02");
    mgr->AddCharDic("13010001", false);  // a present id keeps its entry
    EXPECT_EQ(mgr->GetCharDicIdleState("13010001"), "Dir02");
    mgr->ReplaceCharDic("13020001", true);  // absent: added
    EXPECT_EQ(mgr->GetCharDicIdleState("13020001"), "Dir02");

    // An unknown id still gets an answer, the calm idle, and the gap is logged as a content error.
    EXPECT_EQ(mgr->GetCharDicIdleState("13990001"), "Idle03");
    EXPECT_TRUE(log::capturedContains("content error: cut-scene hero \"13990001\" has no idle state"));

    mgr->setEnabled(false);
    EXPECT_NE(&Dir_Mgr::_Instance(), mgr);
    log::clearCaptured();
    // With the manager disabled, _Instance() gives a different object that logs the call and
    // stores nothing: the stance added is true, yet the answer below stays "Idle03" and not
    // "Dir02".
    Dir_Mgr::_Instance().AddCharDic("13010001", true);
    EXPECT_TRUE(log::capturedContains("AddCharDic without a registered Dir_Mgr"));
    EXPECT_EQ(Dir_Mgr::_Instance().GetCharDicIdleState("13010001"), "Idle03");
}

TEST_F(Actors, TheHeroOfAClassIsTheFirstOfThatClassInTheRoster) {
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "g", "dummy");
    shelltest::tableStore(loop).xmlData["armor"] =
        shelltest::sheetOf({"iitemdataindex", "iimageindex"}, {{"99031001", "1004"}});
    for (int heroNumber : {1, 2, 2}) {
        shell::Char c;
        c.charIndex = heroNumber;
        // The key is built from the list's size before the item is pushed, giving "item:0",
        // "item:1" and "item:2", so no two heroes share an item.
        c.itemEquip[1] = "item:" + std::to_string(shell::UserData::userInfo->hasItem.size());
        shell::UserData::userInfo->hasItem.push_back(std::make_shared<shell::Item>(99031001, c.itemEquip[1], 0.0f, 1));
        shell::UserData::userInfo->charList.push_back(c);
    }
    // Checks the premise first: a hero of class 2 wearing image "1004" has the id 13021004.
    ASSERT_EQ(shell::UserData::userInfo->charList[1].DefIndex(), 13021004);
    // Heroes 1 and 2 are both of class 2 and the first is returned. The id asked for ends in 1001
    // and the worn one in 1004, so the class part alone is matched. An absent class gives -1.
    EXPECT_EQ(Dir_Mgr::GetContainCharIdx("13021001"), 1);
    EXPECT_EQ(Dir_Mgr::GetContainCharIdx("13011004"), 0);
    EXPECT_EQ(Dir_Mgr::GetContainCharIdx("13031004"), -1);
    // These are static, so they are dropped before the test's world goes away and a later test
    // can't see this roster.
    shell::UserData::userInfo.reset();
    shell::UserData::userSaveData.reset();
    shell::AutoXmlParser::Instance = nullptr;
}

TEST_F(Actors, TheAgentNarrowsAndRunsAtTwiceTheSpeed) {
    Dir_NavMove* m = actor({0, 0, 0});
    EXPECT_FLOAT_EQ(m->_nma->radius, 0.1f);
    struct Case {
        float moveSpd;  // 0: the default
        const char* animation;
        float speed;
    };
    // "Move01" doubles the default of 3 to 6. The case with 4.5 has to stay last, because the
    // speed set on this shared mover would remain for any case after it.
    for (const Case& c : {Case{0, "Move01", 6}, Case{0, "Walk01", 3}, Case{4.5f, "Walk01", 4.5f}}) {
        if (c.moveSpd > 0) m->setMoveSpd(c.moveSpd);
        m->targetRun({5, 0, 0}, c.animation);
        EXPECT_FLOAT_EQ(m->_nma->speed, c.speed) << c.animation << " " << c.moveSpd;
    }
}

TEST_F(Actors, AZeroDelayWaitsAFrameAndTheChecksComeEveryHalfSecond) {
    Dir_NavMove* m = actor({0, 0, 0});
    m->targetRun({0, 0, 0}, "Walk01");  // already there: the first check finds it
    // Even with no delay nothing plays inside the call itself. The clip starts with the next
    // frame.
    EXPECT_TRUE(played(m).empty());
    loop.step();
    EXPECT_EQ(played(m), (std::vector<std::string>{"Walk01"}));
    EXPECT_EQ(m->runningRoutines("targetRunChk"), 1u);
    loop.step(28);  // 29 frames: just short of half a second after the move began
    EXPECT_EQ(played(m).size(), 1u);
    // Takes the move past half a second. The first check then finds the actor at its target, plays
    // the idle, reports to the root, clears the report flag and stops the agent.
    loop.step(2);
    EXPECT_EQ(played(m), (std::vector<std::string>{"Walk01", "Idle03"}));
    EXPECT_EQ(root->endMoves, 1);
    EXPECT_FALSE(m->_bEndMove);
    EXPECT_TRUE(m->_nma->isStopped());
}

TEST_F(Actors, AnArrivalIdlesByStanceAndReportsOnce) {
    struct Case {
        bool hero;
        bool battle;
        const char* idle;
    };
    for (const Case& c : {Case{true, true, "Dir02"}, Case{true, false, "Idle03"}, Case{false, false, "Idle03"}}) {
        Dir_NavMove* m = actor({0, 0, 0}, c.hero);
        // Sets the stance before the walk, because the idle played on arrival depends on it. The
        // actor without a key gets "Idle03".
        mgr->ReplaceCharDic("13010001", c.battle);
        root->endMoves = 0;
        m->targetRun({2, 0, 0}, "Walk01");
        // The limit of 600 steps keeps a walk that never arrives from hanging the test.
        ASSERT_TRUE(loop.stepUntil([&] { return root->endMoves > 0; }, 600));
        EXPECT_EQ(played(m).back(), c.idle);
        EXPECT_LT(Vec3::distance(m->transform()->position(), {2, 0, 0}), 0.4f);
        // The first arrival cleared `_bEndMove` and nothing sets it here, so the count of reports
        // must stay at 1.
        m->targetRun({0, 0, 0}, "Walk01");  // a second arrival: no report unless set again
        ASSERT_TRUE(loop.stepUntil([&] { return m->runningRoutines("targetRunChk") == 0; }, 600));
        EXPECT_EQ(root->endMoves, 1) << c.hero << c.battle;
        // Takes this actor out of play before the next round creates another at the same place.
        m->gameObject()->setActive(false);
    }
}

TEST_F(Actors, AnEndRotationTurnsTheActorAndZeroKeepsItsFacing) {
    Dir_NavMove* m = actor({0, 0, 0});
    m->transform()->setLocalEulerAngles({0, 90, 0});
    // No rotation has been given yet, so stopping must leave the 90 degrees alone.
    m->runStop(false);
    EXPECT_NEAR(m->transform()->localEulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(played(m).empty());
    m->targetRun({0, 0, 0}, "Walk01", Vec3{0, 180, 0});
    m->runStop(false);
    // A half turn may be read back as 180 or as -180, so the sign is ignored.
    EXPECT_NEAR(std::abs(m->transform()->localEulerAngles().y), 180, 1e-3);
}

TEST_F(Actors, AnAgentOffTheGroundIsNotStopped) {
    // Far outside the ground, which reaches 20 from its centre. The agent is then left unstopped,
    // but the arrival is still reported.
    Dir_NavMove* m = actor({100, 0, 100});
    ASSERT_FALSE(m->_nma->isOnNavMesh());
    m->runStop(true);
    EXPECT_FALSE(m->_nma->isStopped());
    EXPECT_EQ(root->endMoves, 1);
}

TEST_F(Actors, TwoMovesInFlightUseTheLatestTargetAndTheFirstArrivalStopsEveryCheck) {
    Dir_NavMove* m = actor({0, 0, 0});
    m->targetRun({3, 0, 0}, "Walk01");
    loop.step(3);
    m->targetRun({-3, 0, 0}, "Move01");
    loop.step();
    // The second order doesn't cancel the first check, so two run side by side on one shared
    // target.
    EXPECT_EQ(m->runningRoutines("targetRunChk"), 2u);
    ASSERT_TRUE(loop.stepUntil([&] { return root->endMoves > 0; }, 600));
    // An actor that had followed the first order would stand near x 3.
    EXPECT_LT(m->transform()->position().x, -2.5f);
    EXPECT_EQ(m->runningRoutines("targetRunChk"), 0u);
    // Long enough for further half-second checks, had one survived, to report a second time.
    loop.step(60);
    EXPECT_EQ(root->endMoves, 1);
}

TEST_F(Actors, DisablingStopsTheChecks) {
    Dir_NavMove* m = actor({0, 0, 0});
    m->targetRun({10, 0, 0}, "Walk01");
    loop.step(2);
    ASSERT_EQ(m->runningRoutines("targetRunChk"), 1u);
    m->setEnabled(false);
    EXPECT_EQ(m->runningRoutines("targetRunChk"), 0u);
    // Disabling also lets go of the agent, so `_nma` must not be used on a disabled mover.
    EXPECT_EQ(m->_nma, nullptr);
}

}  // namespace
