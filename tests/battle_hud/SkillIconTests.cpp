// The skill buttons: binding and places, selecting, aiming and casting, the linear cooldown sweep,
// the shared cooldown of the siblings, the hubs' pause and resume, the hero's death and hiding.
#include "HudFixture.h"
#include "HudWidgets.h"
#include "TestParticipant.h"
#include "battle/BattleHudLink.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleSkillIcon.h"
#include "bremto/OvrinChar.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/platform/Platform.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "shell/Char.h"
#include "shell/UserSaveData.h"
#include "shell/PublicUILabel.h"
#include "tutorials/BattleTutorialControll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using battle_hud::BattleSkillIcon;
using State = battle_hud::BattleSkillIcon::state;

namespace {

// Two heroes and four buttons, with each test binding them itself or through bindAndRun(). Time is
// counted in frames of 1/60 s, which equal game time while the speed stays at 1.
class SkillButtons : public ::testing::Test, public tests::HudFixture {
protected:
    void SetUp() override {
        // Fixed for the test and released in TearDown, so the language-dependent hint text doesn't
        // vary with the machine.
        engine::platform::Platform::current().setSystemLanguage(10);
        tests::addSkillRows(*this);
        // Hero A: the aiming skill and the instant one; hero B: the 30 s instant skill, slot 2 empty.
        heroA.charIndex = 1;
        // Five entries, with -1 for an empty place. Skill 101 is aimed with a 30 s cooldown, 102
        // is instant with 12 s.
        heroA.skillSet = {101, 102, -1, -1, -1};
        heroB.charIndex = 2;
        heroB.skillSet = {103, -1, -1, -1, -1};
        unitA = unit("HeroA", {1, 0, 2});
        // An instant skill is cast where its hero stands, so this position comes back in the
        // expected log line.
        unitB = unit("HeroB", {-3, 0, 1});
        // The buttons are numbered from 1 but the vector from 0: buttons[2] is the one logged as
        // "SkillIcon3".
        for (int n = 1; n <= 4; ++n) buttons.push_back(tests::addSkillButton(*this, n));
        hud->setRoundList({"1001"});
        hud->curRound = 1;
        record->setGameSpeed(1.0f);  // the HUD's speed when shown
    }
    // Selection and skill staging are held in static references. Left set, they would make the
    // next test start with a button already aimed or the camera taken.
    void TearDown() override {
        BattleSkillIcon::curSelectSkill.reset();
        battle_hud::BattleCharIcon::curSelectChar.reset();
        models::bremto::OvrinChar::curTweenObject.reset();
        engine::platform::Platform::current().setSystemLanguage(std::nullopt);
    }

    tests::TestParticipant* unit(const std::string& name, engine::Vec3 at) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(at);
        return g->addComponent<tests::TestParticipant>();
    }
    // Both heroes bound as the stage binds them, the HUD shown and the battle timer running.
    void bindAndRun() {
        // The last three arguments are the slot counted from 1, the number of heroes and the
        // hero's index from 0. A negative slot such as -2 stands for an empty one.
        buttons[0]->setSkillUnit(unitA, heroA, 1, 2, 0);
        buttons[1]->setSkillUnit(unitA, heroA, 2, 2, 0);
        buttons[2]->setSkillUnit(unitB, heroB, 1, 2, 1);
        buttons[3]->setSkillUnit(unitB, heroB, -2, 2, 1);
        show();
        hud->timeReset(600);
        // Outside the tutorial a cast is refused while the battle timer stands, so the tests that
        // cast need it running.
        hud->timerStart();
        loop.step();
    }
    static std::string coolLabel(BattleSkillIcon* b) { return tests::labelAt(*b->gameObject(), "CoolTime/CoolLabel")->text(); }
    static float coolFill(BattleSkillIcon* b) { return tests::spriteAt(*b->gameObject(), "CoolTime/CoolSprite")->fillAmount(); }
    static bool shown(BattleSkillIcon* b, const char* path) { return tests::shownAt(*b->gameObject(), path); }
    // The hint is a single object under the HUD, shared by the buttons, unlike the "Select" mark
    // that each button has for itself.
    bool hintShown() const { return tests::shownAt(*hud->gameObject(), "SkillInfoIcon1300/Tuto_Label01"); }

    shell::Char heroA, heroB;
    tests::TestParticipant* unitA = nullptr;
    tests::TestParticipant* unitB = nullptr;
    std::vector<BattleSkillIcon*> buttons;
};

// ---- binding ---------------------------------------------------------------------------------

struct BindCase {
    // The slot, the number of heroes and the hero's index, as passed to setSkillUnit().
    int slot, count, index;
    float x;
    const char* icon;
    // A filled slot gives its zero-based place in the skill set, slot 1 giving 0; an empty slot
    // keeps its negative number.
    int skillIndex;
    float cool;
};

// The expected places follow two distances: 83.1 between a hero's two slots and 176 between
// heroes. Slot 2 of the first of three heroes is at -135.6, so the second hero's is at 40.4 and
// the third's at 216.4. A lone hero stands where the middle one of three would.
TEST_F(SkillButtons, BindingPlacesTheButtonsAndTakesIconSweepAndCooldownFromTheRow) {
    // The same button goes through the cases in order, and the order counts: the empty slot at the
    // end still shows the 12 s left by the case before it.
    const BindCase cases[] = {
        {1, 3, 0, -218.7f, "17060001", 0, 30},   // the first of three heroes
        {2, 3, 0, -135.6f, "17060002", 1, 12},
        {1, 1, 0, -42.7f, "17060001", 0, 30},    // a lone hero
        {2, 3, 2, 216.4f, "17060002", 1, 12},    // the third of three
        {-2, 3, 1, 40.4f, "", -2, 12},           // an empty second slot keeps slot 2's place
    };
    BattleSkillIcon* b = buttons[0];
    for (const BindCase& c : cases) {
        // A copy, so that emptying its second skill doesn't reach the fixture's hero.
        shell::Char hero = heroA;
        if (c.slot < 0) hero.skillSet[1] = -1;
        b->setSkillUnit(unitA, hero, c.slot, c.count, c.index);
        SCOPED_TRACE(c.slot * 100 + c.count * 10 + c.index);
        EXPECT_NEAR(b->transform()->localPosition().x, c.x, 1e-3f);
        EXPECT_FLOAT_EQ(b->transform()->localPosition().y, -0.5f);
        EXPECT_EQ(b->skillIndex, c.skillIndex);
        EXPECT_FLOAT_EQ(b->skillCoolTime, c.cool);  // an empty slot keeps the cooldown it had
        auto* icon = tests::spriteAt(*b->gameObject(), "Skill");
        EXPECT_EQ(icon->spriteName(), c.icon);
        EXPECT_EQ(icon->gameObject()->activeSelf(), c.slot > 0);
        EXPECT_EQ(icon->gameObject()->getComponent<engine::ui::ButtonScale>()->enabled(), c.slot > 0);
        // The sweep's sprite is the icon's name with an underscore added; without a skill both
        // names are empty.
        EXPECT_EQ(tests::spriteAt(*b->gameObject(), "CoolTime/CoolSprite")->spriteName(),
                  c.slot > 0 ? std::string(c.icon) + "_" : "");
        // An empty slot hides its icon but not the button, which keeps its place in the row.
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_FALSE(b->gameObject()->transform()->find("sChar/char")->gameObject()->activeSelf());
    }
}

TEST_F(SkillButtons, AHeroWithoutAUnitShowsTheDeathLookAndIgnoresTaps) {
    show();
    // Binding without a unit goes straight to the death look: a full cover, no seconds and the
    // death sprites.
    buttons[0]->setSkillUnit(nullptr, heroA, 1, 1, 0);
    EXPECT_EQ(buttons[0]->skillState, State::dath);
    EXPECT_EQ(coolLabel(buttons[0]), "");
    EXPECT_FLOAT_EQ(coolFill(buttons[0]), 1.0f);
    EXPECT_EQ(tests::spriteAt(*buttons[0]->gameObject(), "sChar/char")->spriteName(), "17090107");
    EXPECT_EQ(tests::spriteAt(*buttons[0]->gameObject(), "sChar/back")->spriteName(), "Icon_Death");
    buttons[0]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
}

TEST_F(SkillButtons, AnEmptySlotIgnoresTaps) {
    bindAndRun();
    buttons[3]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    // An empty slot still reads as active, so the state alone doesn't tell whether a button can be
    // used.
    EXPECT_EQ(buttons[3]->skillState, State::active);
    EXPECT_EQ(engine::log::capturedCount("casts skill"), 0u);
}

// ---- selecting and aiming --------------------------------------------------------------------

TEST_F(SkillButtons, AnAimingSkillShowsItsMarkAndHintAndASecondTapCancelsWithoutACooldown) {
    bindAndRun();
    buttons[0]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[0]);
    EXPECT_TRUE(shown(buttons[0], "Select"));
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(tests::labelAt(*hud->gameObject(), "SkillInfoIcon1300/Tuto_Label01/Tuto_Label02")->text(), "(Big hit)");
    // Selecting an aimed skill casts nothing yet; the cast comes later through skillUse() with a
    // target point.
    EXPECT_EQ(engine::log::capturedCount("casts skill"), 0u);

    buttons[0]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    EXPECT_FALSE(shown(buttons[0], "Select"));
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(buttons[0]->skillState, State::active);
    EXPECT_EQ(coolLabel(buttons[0]), "");
}

TEST_F(SkillButtons, AnotherAimingButtonTakesThePlaceAndAnInstantOneCastsAtTheHero) {
    bindAndRun();
    // Hero A has one aimed skill, so button 2 is bound to slot 1 as well to get a second button
    // that aims.
    buttons[1]->setSkillUnit(unitA, heroA, 1, 2, 0);  // a second aiming button
    buttons[0]->setSelectSkill();
    buttons[1]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[1]);
    EXPECT_FALSE(shown(buttons[0], "Select"));
    EXPECT_TRUE(shown(buttons[1], "Select"));

    // The instant skill replaces the aim too, and casts at once where its hero stands.
    buttons[2]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    EXPECT_FALSE(shown(buttons[1], "Select"));
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(buttons[2]->skillState, State::coolTime);
    // The point is hero B's position from SetUp, not a target chosen by the player.
    EXPECT_EQ(engine::log::capturedCount("SkillIcon3 casts skill 00000103 at (-3.00, 0.00, 1.00)"), 1u);
    // An instant skill names no range target and leaves "-1"; an aimed one leaves its projectile's
    // name here.
    EXPECT_EQ(battle::BattleHudLink::current()->curSkillRangeTargetName(), "-1");
}

// Hero icons and skill buttons share one selection in effect: choosing a skill clears the hero's
// mark as well as the static reference.
TEST_F(SkillButtons, SelectingASkillDeselectsTheSelectedHeroIcon) {
    auto* icon = tests::addCharIcon(*this, 1);
    bindAndRun();
    icon->gameObject()->setActive(true);
    icon->setSelectChar();
    ASSERT_EQ(battle_hud::BattleCharIcon::curSelectChar.get(), icon);
    buttons[0]->setSelectSkill();
    EXPECT_EQ(battle_hud::BattleCharIcon::curSelectChar.get(), nullptr);
    EXPECT_FALSE(tests::shownAt(*icon->gameObject(), "Select"));
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[0]);
}

TEST_F(SkillButtons, InTheTutorialEverySkillAimsAndTheAimingButtonIgnoresASecondTap) {
    bindAndRun();
    tutorials::BattleTutorialControll::isBattleTutorial = true;
    buttons[1]->setSelectSkill();  // "iuse" 1 aims too
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[1]);
    // Outside the tutorial this tap would cancel the aim; here it must leave the aim in place.
    buttons[1]->setSelectSkill();
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[1]);
    EXPECT_TRUE(shown(buttons[1], "Select"));
    // The tutorial casts even while the battle timer stands.
    hud->timerStop();
    buttons[1]->skillUse({4, 0, 0});
    EXPECT_EQ(buttons[1]->skillState, State::coolTime);
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
}

TEST_F(SkillButtons, WhileASkillStagingHoldsTheCameraATapOnlyShowsTheBusyNotice) {
    engine::GameObject* pool = root->transform()->find("PoolManager")->gameObject();
    engine::GameObject* notice = loop.create("PublicLabel", pool->transform());
    notice->addComponent<shell::PublicUILabel>();
    loop.create("Label", notice->transform())->addComponent<engine::ui::Label>();
    // The template stays inactive, so the search below for active labels finds just the notice
    // that was really shown.
    notice->setActive(false);
    pool->getComponent<engine::pool::Pool>()->addTemplate(notice);
    engine::GameObject* camera = loop.create("Camera", root->transform()->find("UI Root"));
    camera->addComponent<engine::Camera>();
    camera->addComponent<engine::ui::UICamera>();
    bindAndRun();
    engine::GameObject* staging = loop.create("Staging");
    // A set reference here means that a skill staging is under way; the tap checks it before it
    // casts.
    models::bremto::OvrinChar::curTweenObject = engine::Ref<engine::GameObject>(staging);

    buttons[1]->setSelectSkill();
    EXPECT_EQ(buttons[1]->skillState, State::active);
    EXPECT_EQ(engine::log::capturedCount("casts skill"), 0u);
    std::vector<std::string> texts;
    for (auto* label : loop.world().findObjectsOfType<shell::PublicUILabel>())
        if (label->gameObject()->activeInHierarchy()) texts.push_back(label->Label()->text());
    // Comparing the whole list also proves that one tap shows one notice and not several.
    EXPECT_EQ(texts, std::vector<std::string>{"현재 스킬이 사용중입니다"});
}

// ---- casting and the sweeps ------------------------------------------------------------------

TEST_F(SkillButtons, ACastDuringTheBannerIsRefusedAndTheAimStays) {
    // The stopped timer blocks the cast but not the selection, so the player can aim early and the
    // aim survives the refusal.
    bindAndRun();
    hud->timerStop();
    buttons[0]->setSelectSkill();
    buttons[0]->skillUse({1, 0, 5});
    EXPECT_EQ(buttons[0]->skillState, State::active);
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[0]);
    EXPECT_EQ(engine::log::capturedCount("casts skill"), 0u);
    EXPECT_EQ(engine::log::capturedCount("refuses the cast"), 1u);
}

TEST_F(SkillButtons, AnAimedCastNamesItsProjectileAndEndsTheAim) {
    bindAndRun();
    buttons[0]->setSelectSkill();
    // Sent by name with the point wrapped in a value, so this also checks that the button's
    // handler is registered for messages.
    buttons[0]->gameObject()->sendMessage("skillUse", engine::Value(engine::Vec3{2, 0, 6}));
    EXPECT_EQ(engine::log::capturedCount("SkillIcon1 casts skill 00000101 at (2.00, 0.00, 6.00)"), 1u);
    EXPECT_EQ(battle::BattleHudLink::current()->curSkillRangeTargetName(), "16060001");
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    EXPECT_FALSE(shown(buttons[0], "Select"));
    // The ready effect belongs to the end of a cooldown and must be off while the skill is locked.
    EXPECT_FALSE(shown(buttons[0], "SKillEffect"));
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(coolLabel(buttons[0]), "30");
}

// The sweep is linear: the seconds shown are the seconds the skill stays locked.
TEST_F(SkillButtons, AThirtySecondCooldownCountsDownLinearlyAndEndsReady) {
    bindAndRun();
    BattleSkillIcon* b = buttons[2];
    b->setSelectSkill();
    EXPECT_EQ(coolLabel(b), "30");
    EXPECT_FLOAT_EQ(coolFill(b), 1.0f);
    loop.step(179);  // just under 3 s
    EXPECT_EQ(coolLabel(b), "27");
    EXPECT_NEAR(coolFill(b), 0.9f, 0.002f);
    loop.step(720);  // just under 15 s
    EXPECT_EQ(coolLabel(b), "15");
    EXPECT_NEAR(coolFill(b), 0.5f, 0.002f);
    loop.step(890);  // 29.8 s
    EXPECT_EQ(b->skillState, State::coolTime);
    EXPECT_EQ(coolLabel(b), "0");
    loop.step(14);
    EXPECT_EQ(b->skillState, State::active);
    EXPECT_EQ(coolLabel(b), "");
    EXPECT_FLOAT_EQ(coolFill(b), 0.0f);
    EXPECT_TRUE(shown(b, "SKillEffect"));
    auto* effect = b->gameObject()->transform()->find("SKillEffect")->gameObject()->getComponent<engine::Animation>();
    EXPECT_TRUE(effect->isPlaying("01"));
}

// The shared cooldown lasts 5 s whatever the sibling's own one is, and applies only to siblings
// that are ready. Labels drop the fraction: after 59 frames 4.02 s are left and "4" is shown.
TEST_F(SkillButtons, ACastGivesReadySiblingsFiveSecondsAndLeavesACoolingOneAlone) {
    bindAndRun();
    buttons[2]->setSelectSkill();  // hero B's 30 s skill: buttons 1 and 2 (ready) get 5 s
    loop.step(59);
    EXPECT_EQ(coolLabel(buttons[0]), "4");
    // Had this restarted the 5 s, the label would be back at "5".
    buttons[1]->allSkillCool();  // already cooling: nothing restarts
    EXPECT_EQ(coolLabel(buttons[1]), "4");
    // 309 frames in total are 5.15 s, so the shared cooldown is over, while button 3 has 24.85 s
    // left and shows 24.
    loop.step(250);
    EXPECT_EQ(buttons[0]->skillState, State::active);
    EXPECT_EQ(buttons[1]->skillState, State::active);
    EXPECT_EQ(buttons[2]->skillState, State::coolTime);
    EXPECT_EQ(coolLabel(buttons[2]), "24");

    // Button 2's cast: ready button 1 shows 5 at once, 4 after 0.5 s and 1 s; button 3 keeps its own.
    buttons[1]->setSelectSkill();
    EXPECT_EQ(coolLabel(buttons[0]), "5");
    // This field counts time passed, not time left: the shared 5 s on a 30 s skill start it at 25.
    EXPECT_FLOAT_EQ(buttons[0]->curCoolTime, 25.0f);
    loop.step(30);
    EXPECT_EQ(coolLabel(buttons[0]), "4");
    loop.step(29);
    EXPECT_EQ(coolLabel(buttons[0]), "4");
    // Button 3 is now 368 frames into its own cooldown, so 23.87 s are left; the second cast
    // changed nothing for it.
    EXPECT_EQ(coolLabel(buttons[2]), "23");
    EXPECT_EQ(coolLabel(buttons[3]), "");  // the empty slot shows nothing
    loop.step(250);
    EXPECT_EQ(buttons[0]->skillState, State::active);
    EXPECT_EQ(coolLabel(buttons[0]), "");
    // Button 2 runs its own 12 s and not the shared 5 s, so after 5.15 s it is still cooling.
    EXPECT_EQ(buttons[1]->skillState, State::coolTime);
}

TEST_F(SkillButtons, TheHubsStopTheSweepWhileTheTimerStandsAndSpeedShortensTheWallClock) {
    bindAndRun();
    BattleSkillIcon* b = buttons[2];
    b->setSelectSkill();
    // 590 frames are 9.83 s, which leaves 20.17 s and a fill of 0.672.
    loop.step(590);
    EXPECT_EQ(coolLabel(b), "20");
    hud->timerStop();
    loop.step(600);
    EXPECT_EQ(coolLabel(b), "20");
    EXPECT_NEAR(coolFill(b), 0.672f, 0.002f);
    hud->timerStart();
    // The sweep resumes where it stopped: 590 and 1205 frames make 29.92 s, just short of the end,
    // and ten more make 30.08 s. The 600 frames with the timer stopped don't count.
    loop.step(1205);
    EXPECT_EQ(b->skillState, State::coolTime);
    loop.step(10);
    EXPECT_EQ(b->skillState, State::active);

    // At speed 2.4 the next 30 s take 12.5 s of wall clock; frozen time stands still.
    loop.world().clock().setTimeScale(2.4f);
    b->setSelectSkill();
    loop.step(300);
    // 300 frames at speed 2.4 are 12 s of game time, right on the edge of a whole second.
    // Comparing with the stored text avoids depending on which side the label falls.
    const std::string before = coolLabel(b);
    loop.world().clock().setTimeScale(0);
    loop.step(120);
    EXPECT_EQ(coolLabel(b), before);
    loop.world().clock().setTimeScale(2.4f);
    // With the 300 before the freeze this makes 745 frames, 29.8 s of game time; the next ten pass
    // 30 s.
    loop.step(445);
    EXPECT_EQ(b->skillState, State::coolTime);
    loop.step(10);
    EXPECT_EQ(b->skillState, State::active);
}

// ---- death and hiding ------------------------------------------------------------------------

TEST_F(SkillButtons, AHeroDeathEndsItsAimAndCoversItsButtonsAndHidingRestoresThem) {
    bindAndRun();
    buttons[1]->setSelectSkill();  // hero A's instant skill: cooling
    // 5.33 s are enough for button 1's shared cooldown to end, so it can be aimed, but not for
    // button 2's own 12 s. The death thus meets one aiming and one cooling button.
    loop.step(320);
    buttons[0]->setSelectSkill();
    ASSERT_EQ(BattleSkillIcon::CurSelectSkill(), buttons[0]);
    // The dying hero's broadcast to the buttons' parent.
    hud->transform()->find("SkillInfoIcon1300")->gameObject()->broadcastMessage(
        "skillCharDeath", engine::Value(static_cast<engine::Object*>(unitA)));
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    EXPECT_FALSE(hintShown());
    for (BattleSkillIcon* b : {buttons[0], buttons[1]}) {
        EXPECT_EQ(b->skillState, State::dath);
        EXPECT_FLOAT_EQ(coolFill(b), 1.0f);
        EXPECT_EQ(coolLabel(b), "");
    }
    // The broadcast reaches all the buttons and carries the dead unit, so hero B's button must
    // recognise that it isn't meant.
    EXPECT_EQ(buttons[2]->skillState, State::active);
    // 15 s is far more than the 6.67 s button 2 had left; a sweep still running would have turned
    // it active again.
    loop.step(900);  // the stopped sweep never ends the death look
    EXPECT_EQ(buttons[1]->skillState, State::dath);

    // Hiding the HUD clears the death look, drops the unit and switches the buttons off, so they
    // have to be bound again before the next use.
    show(false);
    for (BattleSkillIcon* b : {buttons[0], buttons[1]}) {
        EXPECT_EQ(b->skillState, State::active);
        EXPECT_FLOAT_EQ(coolFill(b), 0.0f);
        EXPECT_EQ(tests::spriteAt(*b->gameObject(), "sChar/char")->spriteName(), "17090101");
        EXPECT_EQ(tests::spriteAt(*b->gameObject(), "sChar/back")->spriteName(), "IconEl_1");
        EXPECT_EQ(b->skillUnit.get(), nullptr);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->skillUseType, battle_hud::SkillUseType::raid);
    }
}

TEST_F(SkillButtons, LaterRoundsCarryACooldownOverAndTheFirstRoundStartsReady) {
    bindAndRun();
    buttons[2]->setSelectSkill();
    loop.step(590);
    show(false);
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf());
    // Set before binding, since the round number decides whether a leftover cooldown is kept. From
    // round 2 on it is, and the 20 s shown continue from the 9.83 s already passed.
    hud->curRound = 2;
    bindAndRun();
    EXPECT_EQ(buttons[2]->skillState, State::coolTime);
    EXPECT_EQ(coolLabel(buttons[2]), "20");
    // 20.5 s, a little more than what was left.
    loop.step(1230);
    EXPECT_EQ(buttons[2]->skillState, State::active);

    buttons[2]->setSelectSkill();
    loop.step(60);
    show(false);
    // Back in round 1, the same steps give a ready button, although 29 s of the cooldown were
    // still to run when the HUD was hidden.
    hud->curRound = 1;
    bindAndRun();
    EXPECT_EQ(buttons[2]->skillState, State::active);
    EXPECT_EQ(coolLabel(buttons[2]), "");
}

}  // namespace
