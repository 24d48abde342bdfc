// The hero icons: places, face and element back, the HP effect's steps, the death look, and
// selection against the skill buttons' aim.
#include "HudFixture.h"
#include "HudWidgets.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleSkillIcon.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/SheetFixture.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using battle_hud::BattleCharIcon;
using battle_hud::BadState;

namespace {

class HeroIcons : public ::testing::Test, public tests::HudFixture {
protected:
    void SetUp() override {
        // The hero wears an armour of element 2 (the back "IconEl_3").
        shelltest::tableStore(loop).xmlData["armor"] = shelltest::sheetOf({"iitemdataindex", "iattribute"}, {{"99031001", "2"}});
        // The element is found through a chain: equipment place 1 holds the key "item:0", the
        // index dictionary maps that key to 0, the item there has the id 99031001, and the armour
        // sheet gives it the attribute 2. The back sprite's number is one higher, hence
        // "IconEl_3".
        info->hasItem.push_back(std::make_shared<shell::Item>(99031001, "item:0", 0.0f, 2));
        record->invenItemIndexDic = {{"item:0", 0}};
        hero.charIndex = 2;
        hero.itemEquip[1] = "item:0";
        for (int n = 1; n <= 3; ++n) icons.push_back(tests::addCharIcon(*this, n));
        record->setGameSpeed(1.0f);  // the HUD's speed when shown
        show();
    }
    void TearDown() override {
        // The selected icon and the selected skill are static, so they are cleared here to keep
        // one test's selection out of the next.
        BattleCharIcon::curSelectChar.reset();
        battle_hud::BattleSkillIcon::curSelectSkill.reset();
    }
    // A registered group led by a live unit of 1000 HP.
    std::shared_ptr<battle::CharUnit> group(int cell, const std::string& name) {
        auto g = std::make_shared<battle::CharUnit>();
        g->setUnitIndex(cell);
        g->setChar(tests::addUnit(*this, name, "My", {}, 1000));
        battle::CharUnit::charUnitAdd(g);
        return g;
    }
    // The first icon bound to a lone hero at full HP, a second later.
    BattleCharIcon* boundAlone() {
        // Held by the fixture so that the group outlives this call, since the icon is given a
        // reference to it.
        alone = group(0, "Hero0");
        icons[0]->setCharUnit(*alone, hero, 1, 0);
        loop.step(60);
        return icons[0];
    }
    static std::string face(BattleCharIcon* i) { return i->IconChar()->spriteName(); }
    static std::string back(BattleCharIcon* i) { return i->IconBack()->spriteName(); }
    static float light(BattleCharIcon* i) { return tests::spriteAt(*i->gameObject(), "HpBar/lightbar")->alpha(); }
    static bool marked(BattleCharIcon* i) { return tests::shownAt(*i->gameObject(), "Select"); }

    shell::Char hero;
    std::vector<BattleCharIcon*> icons;
    std::shared_ptr<battle::CharUnit> alone;
};

TEST_F(HeroIcons, IconsSitInACentredRowWithTheHeroFaceAndItsElementBack) {
    struct Case {
        int count, index;
        float x;
    };
    // Neighbours are 176 apart and the row is centred on -1.7, so x = -1.7 + 176 * (index - (count
    // - 1) / 2). For index 0 of 3 that is -1.7 - 176 = -177.7, and a single icon sits at -1.7
    // itself.
    const Case cases[] = {{3, 0, -177.7f}, {3, 1, -1.7f}, {3, 2, 174.3f}, {1, 0, -1.7f}};
    auto g = group(0, "Hero0");
    for (const Case& c : cases) {
        icons[0]->setCharUnit(*g, hero, c.count, c.index);
        // Packs both numbers into the trace: 31 means index 1 of 3.
        SCOPED_TRACE(c.count * 10 + c.index);
        EXPECT_NEAR(icons[0]->transform()->localPosition().x, c.x, 1e-3f);
        EXPECT_NEAR(icons[0]->transform()->localPosition().y, 53.2f, 1e-4f);
    }
    EXPECT_EQ(face(icons[0]), "17090201");
    EXPECT_EQ(back(icons[0]), "IconEl_3");
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
    // The leader reports its HP here.
    EXPECT_EQ(static_cast<battle::CharBattle*>(g->Char())->CharIcon(), icons[0]->gameObject());
    EXPECT_EQ(icons[0]->curState, BadState::non);
    EXPECT_FLOAT_EQ(icons[0]->Hp(), 1.0f);
}

TEST_F(HeroIcons, AHeroWithoutAUnitShowsTheDeathLookWithEmptyBars) {
    // A group that was never given a unit, which the icon treats as a dead hero.
    battle::CharUnit empty;
    icons[1]->setCharUnit(empty, hero, 2, 1);
    EXPECT_EQ(icons[1]->curState, BadState::Death);
    EXPECT_FLOAT_EQ(icons[1]->Hp(), 0.0f);
    EXPECT_FLOAT_EQ(icons[1]->BackHp(), 0.0f);
    EXPECT_FLOAT_EQ(light(icons[1]), 0.0f);
    EXPECT_EQ(face(icons[1]), "17090207");
    EXPECT_EQ(back(icons[1]), "Icon_Death");
    icons[1]->hpSet(0.8f);  // a dead icon stays dead
    loop.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(icons[1]->Hp(), 0.0f);

    // Hidden: the death look goes, the bar is full again, the icon stays hidden.
    show(false);
    EXPECT_EQ(icons[1]->curState, BadState::non);
    EXPECT_EQ(face(icons[1]), "17090201");
    EXPECT_EQ(back(icons[1]), "IconEl_3");
    EXPECT_FLOAT_EQ(icons[1]->Hp(), 1.0f);
    EXPECT_FALSE(icons[1]->gameObject()->activeSelf());
    // Hiding also drops the binding to the group, so the icon needs a new setCharUnit before it
    // can show a hero again.
    EXPECT_EQ(icons[1]->group(), nullptr);
}

TEST_F(HeroIcons, AnHpLossDropsTheFillAndTheBackBarHalvesItsGapThreeTimesThenCloses) {
    BattleCharIcon* i = boundAlone();
    i->hpSet(0.6f);
    loop.step();
    // The first step only lights the bar. The fill follows in the second step, which is why it is
    // still full here.
    EXPECT_FLOAT_EQ(light(i), 0.7f);
    EXPECT_FLOAT_EQ(i->Hp(), 1.0f);
    struct Step {
        int frames;
        float light, hp, back;
    };
    // Checked a few frames into each step of 0.15 s (at 0.23, 0.40, 0.55, 0.72 and 0.88 s).
    const Step steps[] = {{13, 0.5f, 0.6f, 1.0f}, {10, 0.3f, 0.6f, 0.8f}, {9, 0, 0.6f, 0.7f}, {10, 0, 0.6f, 0.65f},
                          {10, 0, 0.6f, 0.6f}};
    for (const Step& s : steps) {
        loop.step(s.frames);
        SCOPED_TRACE(s.back);
        EXPECT_NEAR(light(i), s.light, 1e-5f);
        EXPECT_NEAR(i->Hp(), s.hp, 1e-5f);
        EXPECT_NEAR(i->BackHp(), s.back, 1e-5f);
    }
}

TEST_F(HeroIcons, ASecondReportRestartsTheEffectAndZeroShowsTheDeathAtOnce) {
    BattleCharIcon* i = boundAlone();
    i->hpSet(0.6f);
    loop.step(24);  // 0.4 s: fill 0.6, back 0.8
    ASSERT_NEAR(i->BackHp(), 0.8f, 1e-5f);
    i->hpSet(0.5f);
    loop.step();
    EXPECT_FLOAT_EQ(light(i), 0.7f);  // from the first step again
    // A new report does not jump to its value: the fill stays where the last effect left it until
    // the second step.
    EXPECT_NEAR(i->Hp(), 0.6f, 1e-5f);
    loop.step(13);
    EXPECT_NEAR(i->Hp(), 0.5f, 1e-5f);
    loop.step(10);
    // The back bar continues from the 0.8 where it was interrupted and does not return to full.
    EXPECT_NEAR(i->BackHp(), 0.65f, 1e-5f);  // 0.5 + (0.8 - 0.5) / 2

    i->hpSet(0);
    // Checked without stepping the loop, so the death look must be set inside hpSet itself and not
    // by the effect.
    EXPECT_EQ(i->curState, BadState::Death);
    EXPECT_EQ(face(i), "17090207");
    loop.step(20);
    EXPECT_FLOAT_EQ(i->Hp(), 0.0f);
    i->hpSet(0.9f);
    loop.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(i->Hp(), 0.0f);
    EXPECT_EQ(i->curState, BadState::Death);
}

TEST_F(HeroIcons, TappingSelectsMovesAndClearsTheSelectionAndCancelsAnAim) {
    auto a = group(0, "Hero0");
    auto b = group(1, "Hero1");
    icons[0]->setCharUnit(*a, hero, 2, 0);
    icons[1]->setCharUnit(*b, hero, 2, 1);
    icons[0]->setSelectChar();
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), icons[0]);
    EXPECT_TRUE(marked(icons[0]));
    icons[1]->setSelectChar();
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), icons[1]);
    EXPECT_FALSE(marked(icons[0]));
    EXPECT_TRUE(marked(icons[1]));
    // A tap on the icon that is already selected clears the selection instead of choosing it
    // again.
    icons[1]->setSelectChar();
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), nullptr);
    EXPECT_FALSE(marked(icons[1]));

    // A skill in aim mode is cancelled by an icon tap, which then selects the hero.
    tests::addSkillRows(*this);
    battle_hud::BattleSkillIcon* button = tests::addSkillButton(*this, 1);
    shell::Char skilled = hero;
    skilled.skillSet = {101, -1, -1, -1, -1};
    button->setSkillUnit(a->Char(), skilled, 1, 2, 0);
    // The step lets the new button start before it is put into aim mode.
    loop.step();
    button->setSelectSkill();
    ASSERT_EQ(battle_hud::BattleSkillIcon::CurSelectSkill(), button);
    icons[0]->setSelectChar();
    // One tap does both jobs: it ends the aim, together with the button's mark, and still selects
    // the hero.
    EXPECT_EQ(battle_hud::BattleSkillIcon::CurSelectSkill(), nullptr);
    EXPECT_FALSE(tests::shownAt(*button->gameObject(), "Select"));
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), icons[0]);

    // Hiding the HUD clears the selection.
    show(false);
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), nullptr);
    EXPECT_FALSE(marked(icons[0]));
}

// Death blocks later HP reports but not selection, so an icon without a unit can still become the
// current one, and code that reads curSelectChar may meet a dead hero.
TEST_F(HeroIcons, ADeadHerosIconSelectsWithItsMark) {
    battle::CharUnit empty;
    icons[0]->setCharUnit(empty, hero, 1, 0);
    icons[0]->setSelectChar();
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), icons[0]);
    EXPECT_TRUE(marked(icons[0]));
}

}  // namespace
