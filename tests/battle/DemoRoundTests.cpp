// The demo content's first story round: a one-hero player state goes into the round map, whose
// controller places the hero with its follower and the round sheet's monster, binds the HUD and
// sets the timer; the second monster comes when the round clock passes 5 s, and a pooled shot
// flies from the monster to the hero. A screenshot shows the placed round. In the fight the
// hero walks in, starts the battle, beats the monster and the victory slow motion begins. Mid-round
// the hero casts its first skill as the HUD's skill button would; a screenshot shows its range ring.
// The tower on mount 1 pulses its aura and shows its range when tapped. A new account's two heroes
// both stand as battle units, and the second fights alone.
#include "RecordingHudLink.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CastleWeapon.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/RangeAttackObject.h"
#include "battle/RangeObjectDespawn.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/LanguageMgr.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "worldmap/StageSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tests {

// The shot's target: writes down the hits it takes.
class ShotTarget : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ShotTarget>& t);
    void shotHit(int d) { hits.push_back(d); }
    std::vector<int> hits;
};

void ShotTarget::describe(engine::TypeInfo<ShotTarget>& t) {
    t.base<engine::Behaviour>();
    t.method("shotHit", &ShotTarget::shotHit);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::ShotTarget, "ShotTarget")

namespace tests {

namespace {

using battle::CharBattle;
using battle::CharUnit;

class DemoRound : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        CharUnit::charUnitClear();
        battle::BattleStage::HeroHpSet().clear();
        loop.world().screen() = {1136, 640};
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_EQ(loop.world().contentErrors(), 0);
        ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
        // Without a saved login the start-up ends on the login scene; the round replaces it.
        ASSERT_TRUE(loop.stepUntil([] { return engine::GameObject::find("LoginScene") != nullptr; }, 1000));
        player();
        hud.launchValue.form["s_idx"] = "111001";
        hud.rounds = {"1110011"};
    }
    void TearDown() override {
        CharUnit::charUnitClear();
        shell::UserData::userInfo = nullptr;
        shell::UserData::userSaveData = nullptr;
    }

    // Hero 1 in formation cell 1 with the bow, the leather armour and the forest sprite (rate 0.5).
    static void player() {
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
        auto& info = *shell::UserData::userInfo;
        auto& record = *shell::UserData::userSaveData;
        shell::Char hero;
        hero.charIndex = 1;
        hero.level = 1;
        hero.skillSet = {-1, -1, -1, -1, -1};
        hero.itemEquip = {"item:w", "item:a", "", "", ""};
        hero.follwerIndex = {"mon:1", "", "", "", ""};
        info.charList = {hero};
        info.battlePosition = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        info.hasItem = {std::make_shared<shell::Item>(99021003, 0.0f, 1), std::make_shared<shell::Item>(99031003, 0.0f, 1)};
        info.hasMonster = {std::make_shared<shell::Monster>(99050010, 0.5f, 1)};
        record.invenItemIndexDic["item:w"] = 0;
        record.invenItemIndexDic["item:a"] = 1;
        record.invenMonIndexDic["mon:1"] = 0;
    }

    // A new account's heroes with their starting weapon and armour from "herodefault" (hero h is
    // row h - 1); formation cell k holds hero formation[k - 1].
    static void startingParty(const std::vector<int>& formation) {
        auto* store = shell::AutoXmlParser::Instance.get();
        auto& info = *shell::UserData::userInfo;
        auto& record = *shell::UserData::userSaveData;
        info.charList.clear();
        info.hasItem.clear();
        info.hasMonster.clear();
        for (int h = 1; h <= 2; ++h) {
            shell::Char hero;
            hero.charIndex = h;
            hero.level = 1;
            hero.skillSet = {-1, -1, -1, -1, -1};
            hero.itemEquip = {"", "", "", "", ""};
            const std::string row = std::to_string(h - 1);
            for (int slot = 0; slot < 2; ++slot) {
                const std::string& cell = store->getAttributeFind("herodefault", "icharacterindex", row, slot == 0 ? "iarms" : "iarmor");
                const std::string key = "item:" + std::to_string(h) + ":" + std::to_string(slot);
                hero.itemEquip[static_cast<size_t>(slot)] = key;
                record.invenItemIndexDic[key] = static_cast<int>(info.hasItem.size());
                info.hasItem.push_back(std::make_shared<shell::Item>(std::stoi(cell), 0.0f, h));
            }
            info.charList.push_back(hero);
        }
        info.battlePosition = formation;
        info.battlePosition.resize(9, 0);
    }

    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    // The first round with one hero against one monster: the later wave and the tower are left
    // out. False when the stage, the hero "U1" or the monster "E1" is missing.
    bool duel() {
        if (!loop.world().loadSceneNow("Round1110011")) return false;
        run(0.2);
        battle::BattleStage* stage = battle::BattleStage::battleStage.get();
        if (!stage) return false;
        stage->charUnitTimeGenDataList.clear();
        loop.world().destroy(loop.world().find("castleweapon1"));
        return unitOf("U1") && unitOf("E1");
    }
    static CharBattle* unitOf(const std::string& key) {
        auto group = CharUnit::getCharUnit(key);
        return group ? dynamic_cast<CharBattle*>(group->Char()) : nullptr;
    }
    static engine::Value param(engine::GameObject* g, const std::string& name) {
        auto* runner = g->getComponent<StateMachine::StateMachineBehaviour>();
        return runner->executingStateMachine->GetPrameter(name)->Boxed();
    }
    engine::Vec3 at(const std::string& path) {
        return engine::GameObject::find("BattleMapRoot")->transform()->find("BattlePos/" + path)->position();
    }

    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    RecordingHudLink hud;
};

TEST_F(DemoRound, TheFirstRoundStandsReadyWithItsTimedWaveAndAShot) {
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("Round1110011"));
    run(0.5);
    EXPECT_EQ(loop.world().contentErrors(), 0);

    // The hero: the armour's model at its start point, the legacy clip player gone, the bow's range.
    CharBattle* hero = unitOf("U1");
    ASSERT_NE(hero, nullptr);
    engine::GameObject* heroObject = hero->gameObject();
    EXPECT_EQ(heroObject->name(), "13011005");
    EXPECT_EQ(heroObject->transform()->position().z, at("StartPos/My/1").z);
    EXPECT_FLOAT_EQ(heroObject->transform()->localEulerAngles().y, 90.0f);
    EXPECT_EQ(heroObject->getComponent<engine::Animation>(), nullptr);
    EXPECT_FALSE(heroObject->getComponent<StateMachine::StateMachineBehaviour>()->isPaused);
    EXPECT_FLOAT_EQ(*param(heroObject, "AttackRange").get<float>(), 4.0f);
    EXPECT_GT(hero->getMaxHp(), 0);
    EXPECT_EQ(heroObject->tag(), "My");
    EXPECT_EQ(*param(heroObject, "TargetTag").get<std::string>(), "Enumy");

    // Its follower: the sheet's 1000 HP at rate 0.5, "5%" critical, attack interval 80 → 1.8 s.
    auto group = CharUnit::getCharUnit("U1");
    ASSERT_EQ(group->patDic.size(), 1u);
    auto* follower = dynamic_cast<CharBattle*>(group->patDic[0].get());
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->getMaxHp(), 1500);
    EXPECT_FLOAT_EQ(follower->stats.cri, 0.05f);
    EXPECT_FLOAT_EQ(*param(follower->gameObject(), "attackCool").get<float>(), 1.8f);

    // Slot 1's archer at once: scaled, ranged with the shot template, aiming at the heroes.
    CharBattle* archer = unitOf("E1");
    ASSERT_NE(archer, nullptr);
    engine::GameObject* archerObject = archer->gameObject();
    EXPECT_EQ(archerObject->name(), "15001001");
    EXPECT_FLOAT_EQ(archerObject->transform()->localScale().x, 1.5f);
    EXPECT_EQ(archer->getMaxHp(), 400);
    EXPECT_FLOAT_EQ(archer->stats.cri, 0.1f);
    EXPECT_FLOAT_EQ(*param(archerObject, "AttackRange").get<float>(), 6.0f);
    EXPECT_EQ(archerObject->tag(), "Enumy");
    EXPECT_EQ(*param(archerObject, "TargetTag").get<std::string>(), "My");
    EXPECT_EQ(CharUnit::getCharUnit("E2"), nullptr);

    const std::vector<std::string> expected{"setFilter",
                                            "setSkillUnit SkillIcon1 13011005 hero 1 slot -1 of 1 at 0",
                                            "setSkillUnit SkillIcon2 13011005 hero 1 slot -2 of 1 at 0",
                                            "setCharUnit CharIcon1 U1 hero 1 of 1 at 0",
                                            "hpGageStart",
                                            "timeState 0",
                                            "Timer 1",
                                            "curTime 0",
                                            "maxTime 180",
                                            "star3 0.33333334",
                                            "star2 0.5",
                                            "star1 0.6666667"};
    EXPECT_EQ(hud.calls, expected);

    engine::draw::FrameRenderer::of(loop.world()).captureScreenshot("demo-round.png");
    loop.step();
    EXPECT_TRUE(engine::draw::Canvas::loadPng(loop.storageDir() / "demo-round.png"));

    // Slot 2's wave: not at 5.0 s on the round clock, just after it, at its move point.
    hud.time = 5.0f;
    run(0.3);
    EXPECT_EQ(CharUnit::getCharUnit("E2"), nullptr);
    hud.time = 5.05f;
    run(0.3);
    CharBattle* wave = unitOf("E2");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->gameObject()->transform()->position().z, at("MovePos/Enumy/2").z);
    EXPECT_TRUE(battle::BattleStage::battleStage->charUnitTimeGenDataList.empty());

    // The archer's shot: from the pool, straight to where the hero stood, and back to the pool.
    auto* target = heroObject->addComponent<ShotTarget>();
    auto* pool = battle::BattleUnitPoolManager::my.get();
    ASSERT_NE(pool, nullptr);
    engine::GameObject* shotObject = pool->Spawn("30001", false);
    ASSERT_NE(shotObject, nullptr);
    const engine::Vec3 from = heroObject->transform()->position() + engine::Vec3{6, 0, 0};
    shotObject->transform()->setPosition(from);
    auto* shot = shotObject->getComponent<battle::RangeObjectDespawn>();
    ASSERT_NE(shot, nullptr);
    loop.step();
    shot->attack(battle::RangeAttackObject(30, engine::Ref<engine::GameObject>(heroObject), "shotHit"));
    run(0.45);
    EXPECT_TRUE(target->hits.empty());
    run(0.1);
    EXPECT_EQ(target->hits, std::vector<int>{30});
    run(1.1);
    EXPECT_FALSE(shotObject->activeSelf());
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}

TEST_F(DemoRound, TheHeroWalksInStartsTheBattleAndBeatsTheMonster) {
    ASSERT_TRUE(duel());
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    CharBattle* hero = unitOf("U1");
    CharBattle* monster = unitOf("E1");
    engine::GameObject* heroObject = hero->gameObject();
    engine::GameObject* monsterObject = monster->gameObject();

    // The hero walks to its formation point; its arrival starts the battle, the banner's end
    // switches every unit's battle on.
    ASSERT_TRUE(loop.stepUntil([&] { return stage->isStart; }, 60 * 20));
    EXPECT_LT((heroObject->transform()->position() - at("MovePos/My/1")).magnitude(), 0.8f);
    EXPECT_FALSE(*param(heroObject, "isBattle").get<bool>());
    ASSERT_TRUE(loop.stepUntil([&] { return stage->isBattleStart; }, 60 * 3));
    EXPECT_TRUE(*param(heroObject, "isBattle").get<bool>());
    EXPECT_TRUE(*param(monsterObject, "isBattle").get<bool>());
    EXPECT_EQ(hud.state, battle::TimerState::run);

    // It finds the monster, chases it and hits it until it dies.
    ASSERT_TRUE(loop.stepUntil([&] { return param(heroObject, "Target").object<engine::GameObject>() == monsterObject; }, 60));
    ASSERT_TRUE(loop.stepUntil([&] { return monster->getCurHp() < monster->getMaxHp(); }, 60 * 20));
    ASSERT_TRUE(loop.stepUntil([&] { return monsterObject->tag() == "Untagged"; }, 60 * 120));
    EXPECT_GT(hero->getCurHp(), 0);
    EXPECT_EQ(heroObject->tag(), "My");

    // The last enemy's death starts the victory slow motion.
    loop.step(3);
    EXPECT_LT(loop.world().clock().timeScale(), 0.2);
    run(0.5);
    const double later = loop.world().clock().timeScale();
    EXPECT_GT(later, 0.05);
    EXPECT_LT(later, 2.0);
    // Its target untagged, the hero's graph searches again and finds no enemy.
    EXPECT_EQ(param(heroObject, "Target").object<engine::GameObject>(), nullptr);
    engine::draw::FrameRenderer::of(loop.world()).captureScreenshot("demo-battle.png");
    loop.step();
    EXPECT_TRUE(engine::draw::Canvas::loadPng(loop.storageDir() / "demo-battle.png"));
    loop.world().clock().setTimeScale(1);
}

// A new account's party: each hero is a battle unit of its armour's model that takes its
// parameters (its HP goes on record for its followers) and gets its HUD icon; the second leads the
// golem of the first-play follower lesson.
TEST_F(DemoRound, TheStartingPartyStandsAsBattleUnits) {
    startingParty({1, 2});
    shell::UserData::userInfo->hasMonster = {std::make_shared<shell::Monster>(99051009, 0.0f, 2)};
    shell::UserData::userSaveData->invenMonIndexDic["mon:golem"] = 0;
    shell::UserData::userInfo->charList[1].follwerIndex = {"mon:golem", "", "", "", ""};
    hud.calls.clear();
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("Round1110011"));
    run(0.5);
    const std::pair<const char*, const char*> heroes[] = {{"U1", "13011001"}, {"U2", "13021002"}};
    for (int h = 1; h <= 2; ++h) {
        const auto [key, model] = heroes[h - 1];
        CharBattle* hero = unitOf(key);
        ASSERT_NE(hero, nullptr) << model;
        EXPECT_EQ(hero->gameObject()->name(), model);
        EXPECT_GT(hero->getMaxHp(), 0) << model;
        EXPECT_EQ(hero->getCurHp(), hero->getMaxHp()) << model;
        EXPECT_GT(battle::BattleStage::HeroHpSet()[h], 0) << model;
        EXPECT_FALSE(hero->gameObject()->getComponent<StateMachine::StateMachineBehaviour>()->isPaused) << model;
        const std::string icon = "setCharUnit CharIcon" + std::to_string(h) + " " + key + " hero " + std::to_string(h) + " of 2";
        EXPECT_EQ(std::count_if(hud.calls.begin(), hud.calls.end(), [&](const std::string& c) { return c.rfind(icon, 0) == 0; }), 1)
            << model;
    }
    // The second hero's staff reaches 3; its golem is a battle unit of its group.
    EXPECT_FLOAT_EQ(*param(unitOf("U2")->gameObject(), "AttackRange").get<float>(), 3.0f);
    auto group = CharUnit::getCharUnit("U2");
    ASSERT_EQ(group->patDic.size(), 1u);
    auto* golem = dynamic_cast<CharBattle*>(group->patDic[0].get());
    ASSERT_NE(golem, nullptr);
    EXPECT_EQ(golem->gameObject()->name(), "15011001");
    EXPECT_GT(golem->getMaxHp(), 0);
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}

// The party's second hero alone in the round: it walks in, takes the monster as its target and
// hits it with its staff.
TEST_F(DemoRound, TheSecondStartingHeroFights) {
    startingParty({2});
    engine::log::clearCaptured();
    ASSERT_TRUE(duel());
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    CharBattle* monster = unitOf("E1");
    engine::GameObject* heroObject = unitOf("U1")->gameObject();
    EXPECT_EQ(heroObject->name(), "13021002");
    ASSERT_TRUE(loop.stepUntil([&] { return stage->isBattleStart; }, 60 * 25));
    EXPECT_TRUE(*param(heroObject, "isBattle").get<bool>());
    ASSERT_TRUE(loop.stepUntil([&] { return param(heroObject, "Target").object<engine::GameObject>() == monster->gameObject(); }, 60));
    ASSERT_TRUE(loop.stepUntil([&] { return monster->getCurHp() < monster->getMaxHp(); }, 60 * 20));
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
    loop.world().clock().setTimeScale(1);
}

// The HUD's skill button mid-round: the hero's first skill at the monster, with the ring, the
// floating description, the hit at the clip's hit frame (damage, the attack buff on the hero, the
// hit effect on the monster) and the graph running again after the clip.
TEST_F(DemoRound, TheHeroCastsItsSkillMidRoundAsTheHudWould) {
    shell::UserData::userInfo->charList[0].skillSet = {99060001, 99060002, -1, -1, -1};
    ASSERT_TRUE(loop.world().loadSceneNow("Round1110011"));
    run(0.2);
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    ASSERT_NE(stage, nullptr);
    stage->charUnitTimeGenDataList.clear();
    CharBattle* hero = unitOf("U1");
    CharBattle* monster = unitOf("E1");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(monster, nullptr);
    engine::GameObject* heroObject = hero->gameObject();
    engine::GameObject* monsterObject = monster->gameObject();
    ASSERT_TRUE(loop.stepUntil([&] { return stage->isBattleStart; }, 60 * 25));
    // In the fight: the hero stands within its bow's range of the monster and has hit it once.
    ASSERT_TRUE(loop.stepUntil([&] { return monster->getCurHp() < monster->getMaxHp(); }, 60 * 20));
    ASSERT_EQ(monsterObject->tag(), "Enumy");
    // Enough HP that the skill's hit does not end the round before the resume is seen.
    monster->stats.hp = monster->stats.curHp = 3000;
    auto* runner = heroObject->getComponent<StateMachine::StateMachineBehaviour>();

    // The button: the skill's projectile name first, then the cast at the monster.
    hud.setCurSkillRangeTargetName("16060001");
    const int hpBefore = monster->getCurHp();
    const int attBefore = hero->stats.endAtt;
    const engine::Vec3 point = monsterObject->transform()->position();
    hero->skillUse(0, point);
    EXPECT_TRUE(runner->isPaused);
    EXPECT_TRUE(hero->isSkillUesing);
    EXPECT_EQ(hero->skillIndex, 0);
    run(0.1);
    // The ring of radius 5 at the point, and the description over the HUD.
    engine::Transform* rings = stage->TempUIParent();
    ASSERT_NE(rings, nullptr);
    ASSERT_EQ(rings->childCount(), 1);
    auto* ring = rings->child(0)->gameObject()->getComponent<engine::ui::Sprite>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->atlasName(), "Battle2");
    EXPECT_NE(ring->spriteData(), nullptr);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 2.0f);
    const std::string description = shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(
        "activeskill", shell::LanguageMgr::Instance().getSheetLanguageString("sdiscription"), 0);
    ASSERT_FALSE(description.empty());
    engine::GameObject* floating = nullptr;
    for (auto* label : loop.world().findObjectsOfType<engine::ui::Label>())
        if (label->text() == description) floating = label->transform()->parent()->gameObject();
    ASSERT_NE(floating, nullptr);
    // It starts a quarter of the UI camera's view above its centre and drifts up by a tenth more.
    engine::Transform* uiCamera = engine::GameObject::find("GameScene")->transform()->find("UI Root/Camera");
    const float startY = floating->transform()->position().y - uiCamera->position().y;
    EXPECT_NEAR(startY, 0.5f, 0.05f);
    engine::draw::FrameRenderer::of(loop.world()).captureScreenshot("demo-skill.png");
    loop.step();
    EXPECT_TRUE(engine::draw::Canvas::loadPng(loop.storageDir() / "demo-skill.png"));

    // The hit frame (0.5 s into the clip, 0.8 s into the dark-screen one): 120 and 1.5 times the
    // hero's attack, less the monster's magic defence.
    ASSERT_TRUE(loop.stepUntil([&] { return monster->getCurHp() < hpBefore; }, 60));
    const int lost = hpBefore - monster->getCurHp();
    run(1.0);
    const int rated = static_cast<int>(static_cast<float>(attBefore) * 1.5f);
    const int expected = 120 + std::max(0, rated - monster->stats.endMdef);
    if (monster->getCurHp() > 0) {
        EXPECT_GE(lost, static_cast<int>(expected * 0.9f) - 1);
        EXPECT_LE(lost, static_cast<int>((120 + std::max(0, static_cast<int>(rated * 1.5f) - monster->stats.endMdef)) * 1.1f) + 1);
    } else {
        EXPECT_GE(hpBefore, static_cast<int>(expected * 0.9f) - 1);
    }
    ASSERT_TRUE(hero->buffKeyList.has_value());
    ASSERT_EQ(hero->buffKeyList->size(), 1u);
    EXPECT_EQ(hero->buffKeyList->front().rfind("10091001_", 0), 0u);
    EXPECT_EQ(hero->stats.endAtt, hero->stats.att + static_cast<int>(0.2f * static_cast<float>(hero->stats.att)));
    bool effect = false;
    for (int i = 0; i < monsterObject->transform()->childCount(); ++i)
        effect = effect || monsterObject->transform()->child(i)->gameObject()->name().rfind("16000001", 0) == 0;
    EXPECT_TRUE(effect);

    // After the clip and its margin the graph runs again under the AI.
    run(0.6);
    EXPECT_GT(floating->transform()->position().y - uiCamera->position().y, startY + 0.1f);
    EXPECT_FALSE(hero->isSkillUesing);
    EXPECT_FALSE(runner->isPaused);
    EXPECT_EQ(hero->skillIndex, -1);
    EXPECT_TRUE(*param(heroObject, "isAI").get<bool>());
    EXPECT_FALSE(*param(heroObject, "isPlayerMove").get<bool>());
    EXPECT_TRUE(*param(heroObject, "AnyState").get<bool>());
    run(2.5);
    EXPECT_EQ(rings->childCount(), 0);
    EXPECT_FALSE(floating->activeInHierarchy());
    loop.world().clock().setTimeScale(1);
}

// The round's tower on mount 1: its rotating part in the graph, its defence aura on an enemy in
// reach but not on one exactly at its reach of 6, and its range display when tapped.
TEST_F(DemoRound, TheTowerOnMountOnePulsesItsAuraAndShowsItsRange) {
    ASSERT_TRUE(loop.world().loadSceneNow("Round1110011"));
    run(0.2);
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    ASSERT_NE(stage, nullptr);
    engine::GameObject* towerObject = loop.world().find("castleweapon1");
    ASSERT_NE(towerObject, nullptr);
    EXPECT_EQ(towerObject->transform()->parent()->gameObject()->name(), "1");
    EXPECT_EQ(towerObject->tag(), "Enumy");
    auto* tower = towerObject->getComponent<battle::CastleWeapon>();
    ASSERT_NE(tower, nullptr);
    EXPECT_FLOAT_EQ(tower->range, 6.0f);
    EXPECT_FLOAT_EQ(tower->rotAngle, 90.0f);
    EXPECT_EQ(tower->buffindex, "10093001");
    EXPECT_EQ(tower->nerfindex, "10098001");
    auto* runner = towerObject->getComponent<StateMachine::StateMachineBehaviour>();
    EXPECT_FALSE(runner->isPaused);
    ASSERT_NE(tower->rotTra.get(), nullptr);
    EXPECT_EQ(param(towerObject, "rotTra").object<engine::GameObject>(), tower->rotTra->gameObject());
    EXPECT_EQ(*param(towerObject, "TargetTag").get<std::string>(), "My");

    // Two pooled archers beside the tower: one just inside its reach, one exactly at it.
    auto* pool = battle::BattleUnitPoolManager::my.get();
    ASSERT_NE(pool, nullptr);
    const engine::Vec3 centre = towerObject->transform()->position();
    std::vector<CharBattle*> archers;
    for (float distance : {5.9f, 6.0f}) {
        engine::GameObject* g = pool->Spawn("15001001", true);
        ASSERT_NE(g, nullptr);
        g->setTag("Enumy");
        g->transform()->setPosition(centre + engine::Vec3{0, 0, distance});
        auto* archer = g->getComponent<CharBattle>();
        archer->monsterParameterSet("10010002");
        g->setTag("Enumy");
        archers.push_back(archer);
    }
    loop.step();
    const int baseDef = archers[0]->stats.def;
    ASSERT_GT(baseDef, 0);
    const int raised = baseDef + static_cast<int>(0.15f * static_cast<float>(baseDef));
    ASSERT_GT(raised, baseDef);
    // The first pulse comes 2 s after the set-up's "buffStart".
    ASSERT_TRUE(loop.stepUntil([&] { return archers[0]->stats.endDef == raised; }, 60 * 3));
    EXPECT_EQ(archers[1]->stats.endDef, baseDef);
    EXPECT_EQ(archers[0]->buffKeyList->front().rfind("10093001_", 0), 0u);
    // The heroes are far outside: the lowering aura reached nobody.
    CharBattle* hero = unitOf("U1");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(!hero->buffKeyList || hero->buffKeyList->empty());

    // A tap shows the quarter arc of the tower's reach, from the atlas "Battle".
    tower->castleWeaponRangeView();
    engine::GameObject* view = tower->rangeViewImgGO.get();
    ASSERT_NE(view, nullptr);
    auto* sprite = view->getComponent<engine::ui::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->atlasName(), "Battle");
    EXPECT_NE(sprite->spriteData(), nullptr);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 2.4f);
    EXPECT_EQ(view->transform()->parent(), stage->TempUIParent());
    // The mounts stand at the right edge of the battle camera's view: it looks 8 units further
    // right for the picture.
    engine::Transform* camera = stage->transform()->find("Mapinfo/Camera/Game Camera");
    ASSERT_NE(camera, nullptr);
    camera->setPosition(camera->position() + engine::Vec3{8, 0, 0});
    loop.step();
    engine::draw::FrameRenderer::of(loop.world()).captureScreenshot("demo-tower-range.png");
    loop.step();
    EXPECT_TRUE(engine::draw::Canvas::loadPng(loop.storageDir() / "demo-tower-range.png"));
    run(2.4);
    EXPECT_FALSE(view->activeSelf());
}

}  // namespace

}  // namespace tests
