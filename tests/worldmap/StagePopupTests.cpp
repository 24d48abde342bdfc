// The stage popup on the demo root scene: opening a story or mission stage, what showing fills
// (hero row, formation column, enemies, rewards), hero and formation touches, and its start, which
// leaves its launch where the battle and the result read it. The server is the road's script.
#include "PanelRoad.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/ClearType.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/StageSelectMapUI.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectPopup.h"

#include <algorithm>
#include <string>
#include <vector>

using worldmap::StageSelect;
using worldmap::StageSelectPopup;

namespace {

constexpr const char* kPopup = "UI Root/StageSelectMapUI/StageSelectPopup";
constexpr const char* kRow = "Sprite/IconA/TopIconParent";

// Fixture for the stage popup. It builds a player with six heroes, two of them in the formation,
// and sets the panel's territory and tab by hand, because the popup is opened directly here and
// not through a touch on the panel.
struct Popup : testsupport::PanelRoad {
    void SetUp() override {
        PanelRoad::SetUp();
        if (HasFatalFailure()) return;
        auto info = shell::UserInfo::Create();
        info->charList.resize(6);
        for (int i = 0; i < 6; ++i) {
            auto& hero = info->charList[static_cast<size_t>(i)];
            hero.charIndex = i + 1;
            hero.actionPoint = 5;
            // Five elements for six heroes, so the sixth shares the first one's: 5 % 5 = 0.
            hero.elementType = static_cast<shell::ElementType>(i % 5);
        }
        info->hasItem.resize(4);
        info->hasMonster.resize(4);
        // Nine formation cells, each holding a hero's position in charList plus 1, or 0 when
        // empty. Here the first hero stands in cell 0 and the second in cell 4.
        info->battlePosition = {1, 0, 0, 0, 2, 0, 0, 0, 0};
        shell::UserData::userInfo = info;
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        panel->territory = 1;
        panel->storyTabOn = true;
        under("UI Root/StageSelectMapUI")->setActive(true);
        popup = under(kPopup)->getComponent<StageSelectPopup>();
        ASSERT_NE(popup, nullptr);
    }
    shell::UserInfo& info() { return *shell::UserData::userInfo; }
    std::string& cell(const char* name, const char* key, const std::string& value, const char* column) {
        auto& parser = *shell::AutoXmlParser::Instance;
        const int row = parser.sheetAttributeFind(name, key, value);
        EXPECT_GE(row, 0) << name << " " << value;
        return parser.xmlData[name][column].at(static_cast<size_t>(row));
    }
    engine::Transform* at(const std::string& path) { return popup->transform()->find(path); }
    bool shown(const std::string& path) { return shownBelow(popup->transform(), path); }
    std::string sprite(const std::string& path) { return spriteBelow(popup->transform(), path); }
    std::string label(const std::string& path) { return labelBelow(popup->transform(), path); }
    std::string icon(int i, const std::string& child = "") {
        return std::string(kRow) + "/Icon" + std::to_string(i) + (child.empty() ? "" : "/" + child);
    }
    // Cells 0 to 8 are the children Icon_Ba to Icon_Bi; cell 4 is Icon_Be. The cast turns the sum,
    // an int, back into a letter.
    static std::string cellPath(int c) { return std::string("Sprite/IconB/Icon_B") + static_cast<char>('a' + c); }
    void touchHero(int i) { popup->topTouch(at(icon(i))->gameObject()); }
    void touchCell(int c) { popup->iconBTouch(at(cellPath(c))->gameObject()); }
    // Counts the formation saves among the recorded requests. The blank after the route separates
    // it from the form fields, so the prefix matches this route alone.
    size_t saves() { return static_cast<size_t>(std::count_if(asked.begin(), asked.end(), [](const std::string& a) { return a.rfind("user/battle/pos/ ", 0) == 0; })); }

    StageSelectPopup* popup = nullptr;
};

}  // namespace

// Opens a siege stage and follows its row into what the popup prepares and shows: the rounds, the
// stage type, the enemy slots and the hero row.
TEST_F(Popup, OpeningAStoryStageBuildsItsRoundsAndShowsItsNameEnemiesAndHeroes) {
    // Unit 10019001 has a row in normalmob as well as in eventbossmob. Giving the first a
    // different name makes the check below tell which sheet the popup read.
    cell("normalmob", "idataindex", "10019001", "smobname") = "normal name";
    popup->open("111901");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->stageName, "111901");
    EXPECT_EQ(StageSelectPopup::stageSetupSheetName, "morvanestagesetup");
    EXPECT_EQ(StageSelectPopup::stageIndexKeyName, "istageindex");
    const std::string siege = cell("morvanestagesetup", "istageindex", "111901", "isiegewarfare");
    // The stage has to have a siege round. It becomes the last of the rounds and makes the stage
    // type kBoss.
    ASSERT_NE(siege, "-1");
    EXPECT_EQ(popup->prepared.rounds,
              (std::vector<std::string>{cell("morvanestagesetup", "istageindex", "111901", "icamproundsetup1"), siege}));
    EXPECT_EQ(popup->prepared.stageType, StageSelect::kBoss);
    EXPECT_TRUE(handed().empty());  // opening starts nothing
    EXPECT_EQ(label("Sprite/StageNameLabel"), cell("morvanestagesetup", "istageindex", "111901", "sstagename"));

    // Enemies: 10010001 an ordinary unit, 10019001 an event unit (fifth character "9"), the rest none.
    EXPECT_TRUE(shown("Sprite/IconC/Icon_ca/Enemy"));
    EXPECT_EQ(sprite("Sprite/IconC/Icon_ca/Enemy/char"), cell("normalmob", "idataindex", "10010001", "iiconindex"));
    EXPECT_EQ(label("Sprite/IconC/Icon_ca/Enemy/name"), cell("normalmob", "idataindex", "10010001", "smobname"));
    EXPECT_EQ(sprite("Sprite/IconC/Icon_cb/Enemy/char"), "Mob_Boss01");
    EXPECT_EQ(label("Sprite/IconC/Icon_cb/Enemy/name"), cell("eventbossmob", "idataindex", "10019001", "smobname"));
    auto* face = at("Sprite/IconC/Icon_cb/Enemy/char")->gameObject()->getComponent<engine::ui::Sprite>();
    EXPECT_EQ(face->width(), 112);
    EXPECT_EQ(face->height(), 106);
    for (const char* slot : {"Icon_cc", "Icon_cd", "Icon_ce", "Icon_cf"}) EXPECT_FALSE(shown(std::string("Sprite/IconC/") + slot + "/Enemy")) << slot;

    // The hero row: one icon a hero along the line pos1 -> pos2, the first selected.
    const engine::Vec3 pos1 = at("Sprite/IconA/pos1")->position();
    // The distance between the two markers is the step of the row, so hero i stands at pos1.x + i
    // * step; the sixth is five steps along.
    const float step = at("Sprite/IconA/pos2")->position().x - pos1.x;
    EXPECT_EQ(popup->curSelectIconIndex, 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::Transform* t = at(icon(i));
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->position().x, pos1.x + static_cast<float>(i) * step, 1e-4f);
        EXPECT_NEAR(t->position().y, pos1.y, 1e-4f);
        EXPECT_EQ(t->localScale(), (engine::Vec3{0.6f, 0.6f, 0.6f}));
        EXPECT_EQ(shown(icon(i, "select")), i == 0);
        EXPECT_EQ(shown(icon(i, "world_label11")), i == 0 || i == 1);  // heroes 1 and 2 fight
        EXPECT_EQ(sprite(icon(i, "back")), "IconEl_" + std::to_string(i % 5 + 1));
        // The face name carries the hero's number between fixed parts: the third hero gives
        // 17090301.
        EXPECT_EQ(sprite(icon(i, "char")), "17090" + std::to_string(i + 1) + "01");
        EXPECT_FALSE(shown(icon(i, "StaminaPotion")));
    }
    EXPECT_EQ(at(kRow)->childCount(), 6);
}

// Cells 0 and 4 show their heroes with points out of 10. The second hero is emptied before
// opening, so a placed hero without points still appears in the column, and the potion mark
// appears on its icon in the row.
TEST_F(Popup, TheFormationColumnShowsThePlacedHeroesWithTheirPoints) {
    info().charList[1].actionPoint = 0;
    popup->open("111001");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(shown(cellPath(c) + "/Hero"), c == 0 || c == 4) << c;
    EXPECT_EQ(label(cellPath(0) + "/Hero/name"), "5/10");
    EXPECT_EQ(label(cellPath(4) + "/Hero/name"), "0/10");
    EXPECT_EQ(sprite(cellPath(4) + "/Hero/back"), "IconEl_2");
    EXPECT_EQ(sprite(cellPath(4) + "/Hero/char"), "17090201");
    auto* points = at(cellPath(0) + "/Hero/name")->gameObject()->getComponent<engine::ui::Label>();
    EXPECT_TRUE(points->applyGradient());
    // Colour parts are floats from 0 to 1, so the expected 50, 213 and 181 are divided by 255.
    EXPECT_NEAR(points->gradientBottom().r, 50 / 255.0f, 1e-4f);
    EXPECT_NEAR(points->gradientBottom().g, 213 / 255.0f, 1e-4f);
    EXPECT_NEAR(points->gradientBottom().b, 181 / 255.0f, 1e-4f);
    // The tired hero shows its countdown and the potion.
    EXPECT_TRUE(shown(icon(1, "StaminaPotion")));
    EXPECT_TRUE(shown(icon(1, "Time")));
}

// Opening a stage the player has no entry for adds one as noClear, and the skill and stat points
// of a first clear are then shown. With a cleared entry both labels read 0, and opening leaves
// that entry as it is.
TEST_F(Popup, AFirstViewBooksTheStageAsNotClearedAndShowsItsFirstClearPoints) {
    const std::string sk = cell("morvanestagesetup", "istageindex", "111002", "iskpoint1");
    const std::string st = cell("morvanestagesetup", "istageindex", "111002", "istpoint1");
    ASSERT_FALSE(info().clearStageDic.contains("111002"));
    popup->open("111002");
    ASSERT_TRUE(info().clearStageDic.contains("111002"));
    EXPECT_EQ(info().clearStageDic.at("111002"), shell::ClearType::noClear);
    EXPECT_EQ(label("Sprite/SkillLabel"), sk);
    EXPECT_EQ(label("Sprite/StatLabel"), st);
    EXPECT_EQ(label("Sprite/CoinLabel"), cell("morvanestagesetup", "istageindex", "111002", "igoldrewardmax1"));
    EXPECT_EQ(label("Sprite/HonorLabel"), cell("morvanestagesetup", "istageindex", "111002", "ihonorreward1"));

    // A cleared stage shows no first-clear points.
    info().clearStageDic["111002"] = shell::ClearType::Star2;
    // The labels are filled when the popup is shown, so it is closed and opened again to pick up
    // the changed entry.
    popup->close();
    popup->open("111002");
    EXPECT_EQ(label("Sprite/SkillLabel"), "0");
    EXPECT_EQ(label("Sprite/StatLabel"), "0");
    EXPECT_EQ(info().clearStageDic.at("111002"), shell::ClearType::Star2);
}

TEST_F(Popup, AMissionOpensFromItsOwnSheetUnderItsTitle) {
    // The panel's tab decides which sheet and key column the popup uses, so it has to be set
    // before open.
    panel->storyTabOn = false;
    popup->open("511002");
    EXPECT_EQ(popup->stageName, "511002");
    EXPECT_EQ(popup->missionName, "511002");
    EXPECT_EQ(StageSelectPopup::stageSetupSheetName, "missionstagesetup");
    EXPECT_EQ(StageSelectPopup::stageIndexKeyName, "imissionindex");
    EXPECT_EQ(label("Sprite/StageNameLabel"), cell("missionstagesetup", "imissionindex", "511002", "stitle"));
    EXPECT_EQ(popup->prepared.rounds.front(), cell("missionstagesetup", "imissionindex", "511002", "icamproundsetup1"));
}

// A hero with 0 points cannot be selected. The touch asks about a potion, and both answers to yes,
// with and without potions in stock, leave points, potions and selection as they were.
TEST_F(Popup, AHeroWithoutPointsAsksAboutAPotionInsteadOfBeingSelected) {
    info().charList[2].actionPoint = 0;
    popup->open("111001");
    touchHero(1);
    EXPECT_EQ(popup->curSelectIconIndex, 1);
    EXPECT_FALSE(shown(icon(0, "select")));
    EXPECT_TRUE(shown(icon(1, "select")));

    struct Case {
        int potions;
        const char* answer;
    };
    for (const Case c : {Case{0, "브로콜리 포션이 부족합니다"}, Case{3, "준비중입니다."}}) {
        SCOPED_TRACE(c.potions);
        info().resourcesSet(shell::ResourcesName::staminaPosition, c.potions);
        touchHero(2);
        EXPECT_EQ(dialog(), "브로콜리 포션을 사용하여\\n행동력을 회복하시겠습니까?");
        EXPECT_EQ(popup->curSelectIconIndex, 1);
        answer(shell::PublicPopup::kYes);
        EXPECT_EQ(dialog(), c.answer);
        closeDialog();
        EXPECT_EQ(info().charList[2].actionPoint, 0);
        EXPECT_EQ(info().resourcesGet(shell::ResourcesName::staminaPosition), c.potions);
    }
}

// Each case sets a formation, selects a hero and touches a cell. The limit of five counts heroes
// and not touches: a full formation still allows a swap or a move, because neither raises the
// number.
TEST_F(Popup, FormationTouchesPlaceSwapAndMoveHeroesWithAtMostFive) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int hero;  // position in the hero list
        int cell;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"full: an empty cell ignores a new hero", {1, 2, 3, 4, 5, 0, 0, 0, 0}, 5, 5, {1, 2, 3, 4, 5, 0, 0, 0, 0}},
        {"full: a filled cell swaps it in", {1, 2, 3, 4, 5, 0, 0, 0, 0}, 5, 1, {1, 6, 3, 4, 5, 0, 0, 0, 0}},
        {"full: a placed hero moves to an empty cell", {1, 2, 3, 4, 5, 0, 0, 0, 0}, 0, 8, {0, 2, 3, 4, 5, 0, 0, 0, 1}},
        {"a placed hero moves onto another", {1, 2, 0, 0, 0, 0, 0, 0, 0}, 0, 1, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"its own cell keeps it", {1, 2, 0, 0, 0, 0, 0, 0, 0}, 1, 1, {1, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"a new hero in an empty cell", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 6, {1, 0, 0, 0, 0, 0, 4, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before open, which fills the column and the marks from it. The popup is closed
        // first so that each case is shown anew.
        info().battlePosition = c.before;
        popup->close();
        popup->open("111001");
        touchHero(c.hero);
        // Opening and selecting are done by now; clearing here leaves just what the cell touch
        // sends.
        asked.clear();
        touchCell(c.cell);
        EXPECT_EQ(info().battlePosition, c.after);
        // Touching a hero's own cell changes nothing but still sends a save, so that case is named
        // apart. The ignored touch on a full formation sends none.
        const bool changed = c.after != c.before || std::string(c.what) == "its own cell keeps it";
        EXPECT_EQ(saves(), changed ? 1u : 0u);
        if (changed) {
            std::string form = "user/battle/pos/";
            // The server counts heroes from 0 where the list here counts from 1, so 1 is sent as 0
            // and an empty cell as -1. Cells are named pos1 to pos9.
            for (size_t i = 0; i < c.after.size(); ++i) form += " pos" + std::to_string(i + 1) + "=" + std::to_string(c.after[i] - 1);
            EXPECT_EQ(asked.back(), form);
        }
        for (int k = 0; k < 9; ++k) EXPECT_EQ(shown(cellPath(k) + "/Hero"), c.after[static_cast<size_t>(k)] > 0) << k;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(icon(i, "world_label11")), std::count(c.after.begin(), c.after.end(), i + 1) > 0) << i;
    }
}

// A formation entry is a hero's list position + 1, whatever the hero's own number: with the list in
// the reverse of its numbers' order, the column, the marks and a placement all go by position.
TEST_F(Popup, TheFormationNamesHeroesByTheirListPositionWhateverTheirNumbers) {
    // The first hero in the list now has number 6 and the last number 1, so reading an entry as a
    // hero's number would pick a different face.
    for (int i = 0; i < 6; ++i) info().charList[static_cast<size_t>(i)].charIndex = 6 - i;
    // The second hero in the list, number 5, is the one in cell 4. Its 3 points show up there only
    // if the entry 2 is taken as a position; the hero numbered 2 has 5.
    info().charList[1].actionPoint = 3;
    popup->open("111001");
    EXPECT_EQ(sprite(cellPath(0) + "/Hero/char"), "17090601");
    EXPECT_EQ(sprite(cellPath(4) + "/Hero/char"), "17090501");
    EXPECT_EQ(label(cellPath(4) + "/Hero/name"), "3/10");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(icon(i, "world_label11")), i == 0 || i == 1) << i;
    touchHero(3);
    touchCell(6);
    // List position 3 is stored as 4, although the hero placed has number 3, as its face 17090301
    // shows.
    EXPECT_EQ(info().battlePosition, (std::vector<int>{1, 0, 0, 0, 2, 0, 4, 0, 0}));
    EXPECT_EQ(sprite(cellPath(6) + "/Hero/char"), "17090301");
    EXPECT_TRUE(shown(icon(3, "world_label11")));
    // The same hero onto another cell leaves its old one.
    touchCell(8);
    EXPECT_EQ(info().battlePosition, (std::vector<int>{1, 0, 0, 0, 2, 0, 0, 0, 4}));
}

TEST_F(Popup, HidingEmptiesTheHeroRowAndTheEnemySlots) {
    popup->open("111001");
    ASSERT_TRUE(shown("Sprite/IconC/Icon_ca/Enemy"));
    popup->close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The icons are out of the row as soon as close returns, without a step of the loop in
    // between.
    EXPECT_EQ(at(icon(0)), nullptr);
    EXPECT_FALSE(shown("Sprite/IconC/Icon_ca/Enemy"));
}

// Starts a story stage while another launch is still on show and checks that form, stage name,
// sheet and key column are all replaced by this stage's own. Any value of the earlier launch that
// remained would make the battle or the result work with the wrong stage.
TEST_F(Popup, AStoryStartHandsOverItsOwnLaunchSoTheBattlePostsThisStage) {
    // An earlier battle's launch is on show.
    worldmap::Launch earlier;
    earlier.stageName = "111005";
    earlier.setupSheet = "tributestagesetup";
    earlier.keyColumn = "imissionindex";
    earlier.form = {{"s_idx", "511001"}};
    StageSelect::keepLaunch(earlier);
    // The script answers this route with one coin value for each of five rounds; the HUD's list
    // must take them unchanged, the -1 entries included.
    replies["user/morvane/stage/start/"] = R"({"stageRoundRate":[12,-1,-1,-1,-1]})";
    popup->open("111002");
    ASSERT_TRUE(popup->stageStart());
    const std::map<std::string, std::string> form{{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111002"}};
    EXPECT_EQ(StageSelectPopup::TempMapForm(), form);
    ASSERT_EQ(handed().size(), 1u);
    EXPECT_EQ(handed()[0].form, form);
    EXPECT_EQ(handed()[0].territory, 1);
    EXPECT_EQ(handed()[0].rounds, popup->prepared.rounds);
    EXPECT_EQ(StageSelect::TempMapForm(), form);
    EXPECT_EQ(StageSelect::StageName, "111002");
    EXPECT_EQ(StageSelect::stageSetupSheetName, "morvanestagesetup");
    EXPECT_EQ(StageSelect::stageIndexKeyName, "istageindex");
    EXPECT_EQ(StageSelect::isGetHeroStage, StageSelectPopup::isGetHeroStage);
    EXPECT_EQ(StageSelect::hudRoundCoin(), (std::vector<int>{12, -1, -1, -1, -1}));
    // The two heroes in the formation pay one point each, 5 to 4; the four others keep theirs.
    EXPECT_EQ(points(), (std::vector<int>{4, 4, 5, 5, 5, 5}));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "user/morvane/stage/start/ k_idx=12010001 d_idx=12011001 s_idx=111002"), asked.end())
        << ::testing::PrintToString(asked);
    // The scene change is not immediate, so the loop is stepped until the battle scene is up, 120
    // steps at most.
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == StageSelect::kRunViewScene; }, 120));
}

// A mission sends m_idx in place of a story stage's d_idx, uses its own route, and gets its coins
// under missionRoundRate.
TEST_F(Popup, AMissionStartSendsItsFormToTheMissionRoute) {
    panel->storyTabOn = false;
    replies["user/morvane/mission/start/"] = R"({"missionRoundRate":[5,6,-1,-1,-1]})";
    popup->open("511002");
    ASSERT_TRUE(popup->stageStart());
    const std::map<std::string, std::string> form{
        {"k_idx", "12010001"}, {"m_idx", shell::AutoXmlParser::Instance->getXmlAttributeIndexItem("missionlist", "imorvanemap", 0)}, {"s_idx", "511002"}};
    EXPECT_EQ(StageSelectPopup::TempMapForm(), form);
    EXPECT_EQ(StageSelect::StageName, "511002");
    EXPECT_EQ(StageSelect::stageSetupSheetName, "missionstagesetup");
    EXPECT_EQ(StageSelect::hudRoundCoin(), (std::vector<int>{5, 6, -1, -1, -1}));
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == StageSelect::kRunViewScene; }, 120));
}

// Covers a refusal before the request and two unusable replies after it. In all three the start
// returns false, shows a dialog, and leaves no form, launch or stage name for a battle to read.
TEST_F(Popup, AFailingCheckOrReplyLeavesThePopupOpenAndSpendsNothing) {
    struct Case {
        const char* what;
        int tiredHero;  // -1: none
        const char* reply;
        const char* dialog;
    };
    const Case cases[] = {{"a fighting hero without points", 0, R"({"stageRoundRate":[1]})", "행동력이 0인 캐릭터는 전투에 참여할수 없습니다"},
                          {"a short reply", -1, "0", "통신 실패"},
                          {"no reply", -1, "", "통신 실패"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case empties a hero, so the points are filled up again before each attempt.
        for (auto& hero : info().charList) hero.actionPoint = 5;
        if (c.tiredHero >= 0) info().charList[static_cast<size_t>(c.tiredHero)].actionPoint = 0;
        replies["user/morvane/stage/start/"] = c.reply;
        handed().clear();
        popup->open("111002");
        EXPECT_FALSE(popup->stageStart());
        EXPECT_EQ(dialog(), c.dialog);
        // Nothing of the attempt is left behind.
        EXPECT_TRUE(handed().empty());
        EXPECT_TRUE(StageSelect::TempMapForm().empty());
        EXPECT_TRUE(StageSelectPopup::TempMapForm().empty());
        EXPECT_TRUE(StageSelect::StageName.empty());
        closeDialog();
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        // The second hero is in the formation and would have paid a point. The first cannot serve
        // for this check, as one case sets it to 0.
        EXPECT_EQ(points()[1], 5);
    }
    // A start changes scene some steps later, so a few steps are run to show that no change was
    // left waiting.
    loop.step(5);
    EXPECT_EQ(scene(), "LoginScene");
}
