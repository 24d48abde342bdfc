// The loading-tip card on a small root scene: the chance, the tutorial gate, the row pools, the
// stars, texts, pictures and models of a tip, and the touch that loads the scene.
#include "cutscenes/LoadingTip.h"
#include "cutscenes/RN_Mgr.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/DelegateWizard.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "support/ObjectPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using cutscenes::LoadingTip;
using cutscenes::RN_Mgr;
using shell::UserData;

namespace {

using Row = std::vector<std::string>;
// The order here is the order of cells in a Row: tip() fills its cells by position and sheet()
// pairs them with these names by index, so the two lists must change together.
const std::vector<std::string> kColumns = {"iposition", "stitle", "sdescription", "iskin", "iclass",
                                           "iimageindex", "iimageindex2", "fani", "iani"};

// The parameters do not follow the column order: image lands in cell 5, stars in cell 4 and skin
// in cell 3. The second image cell is fixed at "-1", and clip fills both of the last two cells.
Row tip(const std::string& position, const std::string& image = "-1", const std::string& stars = "3",
        const std::string& skin = "1", const std::string& clip = "-1") {
    return {position, "Title", "Text", skin, stars, image, "-1", clip, clip};
}

// The card, the table store and the user data are built by hand here, and a test then writes its
// rows with sheet() and drives the card with change() or setActive(). The lists of LoadingTip are
// static and outlive a fixture, so they are reset at both ends.
struct LoadingTips : ::testing::Test {
    TestLoop loop;
    GameObject* card = nullptr;
    LoadingTip* tipCard = nullptr;
    shell::AutoXmlParser* store = nullptr;

    void SetUp() override {
        platform::Platform::install(std::make_unique<platform::Platform>());
        log::clearCaptured();
        LoadingTip::resetList();
        loop.writeContent("scenes/Next.json", R"({"objects":[{"name":"Next"}]})");
        // The popup fields return in the monster model test as a scale of 0.5, a 30 degree turn
        // and a y of -1. Mesh sits two levels down so that the layer can be checked below the
        // direct children.
        loop.writeContent("Resources/QD/Prefab/Player/15010001.prefab", R"({"name": "15010001",
          "components": [{"type": "NavMeshAgent"}, {"type": "StateMachineBehaviour"}, {"type": "WeaponSupport"},
                         {"type": "OvrinChar", "fields": {"popupMonsterScale": 0.5, "popupMonsterRotY": 30,
                                                          "popupLocalPos": [0, -1, 0]}}],
          "children": [{"name": "Skill"}, {"name": "Body", "children": [{"name": "Mesh"}]}]})");
        // Two numbered Skill children let the hero test tell which one is dropped and which one
        // stays.
        loop.writeContent("Resources/QD/Prefab/Player/13011001.prefab", R"({"name": "13011001",
          "components": [{"type": "NavMeshAgent"}],
          "children": [{"name": "Skill1"}, {"name": "Skill2"}, {"name": "Body"}]})");
        GameObject* root = loop.create("GameScene");
        // card, tipCard and store point into this tree, so it has to survive each load of "Next".
        loop.world().dontDestroyOnLoad(root);
        loop.create("AssetHub", root->transform())->addComponent<models::bremto::QDManager>();
        card = path(root, "UI Root/RN_UI/LoadingTip");
        for (const char* name : {"Background_1", "TipSprite"}) path(card, name)->addComponent<ui::Sprite>();
        for (const char* name : {"TitleLabel", "DescriptionLabel"}) path(card, name)->addComponent<ui::Label>();
        for (int i = 1; i <= 9; ++i) path(card, "Star/Sprite_" + std::to_string(i))->addComponent<ui::Sprite>();
        path(card, "ImgPos");
        tipCard = card->addComponent<LoadingTip>();
        // The card starts switched off, so an active card after change() means that this scene
        // change turned it on.
        card->setActive(false);
        store = loop.create("Tables", root->transform())->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        // Marks the tables as ready at once; the rows themselves come later, from sheet().
        store->isInit = true;
        UserData::userInfo = shell::UserInfo::Create();
        // The entry that lets tips show; the tutorial gate test swaps it for "210000" and gets no
        // card.
        UserData::userInfo->tutorialListInfo = {"210001"};
    }
    void TearDown() override {
        UserData::userInfo.reset();
        shell::AutoXmlParser::Instance.reset();
        models::bremto::QDManager::my.reset();
        LoadingTip::resetList();
        platform::Platform::install(std::make_unique<platform::Platform>());
    }
    GameObject* path(GameObject* parent, const std::string& relPath) {
        return tests::objectPath(loop, parent, relPath);
    }
    // Turns rows into columns: {tip("1"), tip("-1")} gives an "iposition" column of "1", "-1".
    // Each column is made first, so it exists even without rows. A row needs a cell for each
    // column, as row[i] is not range checked.
    void sheet(const std::vector<Row>& rows) {
        shell::Sheet s;
        for (auto& c : kColumns) s[c];
        for (auto& row : rows)
            for (size_t i = 0; i < kColumns.size(); ++i) s[kColumns[i]].push_back(row[i]);
        // Replaces the whole table, but pools that LoadingTip has already built stay as they are
        // until resetList().
        store->xmlData["loading"] = s;
    }
    // One scene change through the story manager; true when the card waits for a touch.
    bool change(uint64_t seed = 1) {
        // A fixed seed makes the random draws repeatable, so a test gets the same outcome on each
        // run.
        Random::seed(seed);
        RN_Mgr::LoadLevel("Next");
        loop.step();
        return card->activeSelf();
    }
    // Reads the child's own flag, not its parents', so it still tells something once the card
    // itself is off.
    bool shown(const std::string& child) { return card->transform()->find(child)->gameObject()->activeSelf(); }
    std::string label(const char* name) {
        return card->transform()->find(name)->gameObject()->getComponent<ui::Label>()->text();
    }
    // Counts since the log was last cleared, so several changes in one test add up.
    size_t loads() { return log::capturedCount("scene 'Next' loaded"); }
    // How many of `n` changes of consecutive seeds show a card.
    int cardsOf(int n) {
        int cards = 0;
        for (int i = 0; i < n; ++i) {
            if (change(1000 + i)) {
                ++cards;
                // Without this the card would stay active and the next change would be counted as
                // a card whatever its draw.
                card->setActive(false);
            }
        }
        return cards;
    }
};

}  // namespace

TEST_F(LoadingTips, TheFirstRowsPositionIsTheChance) {
    struct Case {
        const char* position;
        int low, high;  // of 400 changes
    };
    // "-1" stands for a default chance: its band is centred on 80 of 400, about one in five. "0.5"
    // is centred on 200, and 0 and 1 leave no room for luck.
    const Case cases[] = {{"-1", 50, 110}, {"0.5", 170, 230}, {"0", 0, 0}, {"1", 400, 400}};
    for (const Case& c : cases) {
        LoadingTip::resetList();
        Row first = tip(c.position);
        sheet({first, tip("-1")});
        const int cards = cardsOf(400);
        EXPECT_GE(cards, c.low) << c.position;
        EXPECT_LE(cards, c.high) << c.position;
    }
}

// The first row sets the chance to 1, so only the missing tutorial entry can hold the card back.
// The extra frames would reveal a second load.
TEST_F(LoadingTips, NothingShowsBeforeTheTutorialStepAndTheSceneLoadsOnce) {
    sheet({tip("1"), tip("-1")});
    UserData::userInfo->tutorialListInfo = {"210000"};
    EXPECT_FALSE(change());
    loop.step(3);
    EXPECT_EQ(loads(), 1u);
    EXPECT_EQ(loop.world().activeScene()->name(), "Next");
}

// The chance is 1 here too, but no row is untagged, so list 0 is empty and there is no tip to
// pick. The scene must still load on each of the three changes.
TEST_F(LoadingTips, EveryRowTaggedShowsNothingAndEachChangeLoadsOnce) {
    sheet({tip("1"), tip("2"), tip("5")});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(change(7 + i));
        loop.step(2);
    }
    EXPECT_EQ(loads(), 3u);
    EXPECT_EQ(LoadingTip::_lstIdx[0].size(), 0u);
    EXPECT_EQ(LoadingTip::_lstIdx[1], std::vector<int>{0});
}

// List n holds the untagged rows plus those tagged n. Rows 0 ("-1") and 2 ("x", not a number) are
// in each list checked; row 3 ("1") joins list 1 and row 1 ("3") joins list 3.
TEST_F(LoadingTips, ThePoolsHoldTheUntaggedRowsInEveryList) {
    sheet({tip("-1"), tip("3"), tip("x"), tip("1")});
    // Enabling the card is enough to build the lists; no scene change is needed.
    card->setActive(true);
    EXPECT_EQ(LoadingTip::_lstIdx[0], (std::vector<int>{0, 2}));
    EXPECT_EQ(LoadingTip::_lstIdx[1], (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(LoadingTip::_lstIdx[3], (std::vector<int>{0, 1, 2}));
    // Built once in a run: a later sheet changes nothing.
    card->setActive(false);
    // A rebuild from this sheet would leave list 0 empty, so the size of 2 below proves that the
    // old lists were kept.
    sheet({tip("2")});
    card->setActive(true);
    EXPECT_EQ(LoadingTip::_lstIdx[0].size(), 2u);
}

TEST_F(LoadingTips, EnablingClosesEveryWindow) {
    int closed = 0;
    shell::DelegateWizard::uiAllWindowClose = shell::CustomDelegate([&] { ++closed; });
    sheet({tip("1")});
    card->setActive(true);
    EXPECT_EQ(closed, 1);
    // The delegate is static and its lambda refers to the local counter, so it must be cleared
    // before the test returns.
    shell::DelegateWizard::uiAllWindowClose = shell::CustomDelegate();
}

TEST_F(LoadingTips, StarsByTheRowsClass) {
    // The stars lie evenly around the middle sprite, 5, with a gap of one between them. Counts
    // outside the range, such as -1 and 6, light none.
    EXPECT_EQ(LoadingTip::starsFor(3), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(LoadingTip::starsFor(5), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_TRUE(LoadingTip::starsFor(-1).empty());
    EXPECT_TRUE(LoadingTip::starsFor(6).empty());
    // A first row of "1" does two jobs in these sheets: it makes the chance certain and, being
    // tagged, stays out of list 0, so the second row is the tip that shows.
    sheet({tip("1"), tip("-1", "-1", "3")});
    ASSERT_TRUE(change());
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(shown("Star/Sprite_" + std::to_string(i)), i == 3 || i == 5 || i == 7) << i;
    EXPECT_EQ(label("TitleLabel"), "Title");
    EXPECT_EQ(label("DescriptionLabel"), "Text");
    EXPECT_TRUE(shown("Background_1"));
}

TEST_F(LoadingTips, SkinFourEmptiesBothTexts) {
    sheet({tip("1"), tip("-1", "-1", "-1", "4")});
    ASSERT_TRUE(change());
    EXPECT_EQ(label("TitleLabel"), "");
    EXPECT_EQ(label("DescriptionLabel"), "");
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(shown("Star/Sprite_" + std::to_string(i)));
}

TEST_F(LoadingTips, PicturesTakeTheirAtlasByNumber) {
    // The values fit half the picture number, rounded down, as the suffix, with a suffix of 1 left
    // out: 10 gives 5, 1 gives 0, and both 2 and 3 give the plain name.
    EXPECT_EQ(LoadingTip::pictureAtlas(3), "ToolTipImage");
    EXPECT_EQ(LoadingTip::pictureAtlas(2), "ToolTipImage");
    EXPECT_EQ(LoadingTip::pictureAtlas(10), "ToolTipImage5");
    EXPECT_EQ(LoadingTip::pictureAtlas(1), "ToolTipImage0");
    // The cell is in lower case while the sprite name expected below is "ToolTip_010", so the name
    // is not passed on as written.
    sheet({tip("1"), tip("-1", "tooltip_010")});
    ASSERT_TRUE(change());
    EXPECT_TRUE(shown("TipSprite"));
    EXPECT_EQ(card->transform()->find("TipSprite")->gameObject()->getComponent<ui::Sprite>()->spriteName(), "ToolTip_010");
}

TEST_F(LoadingTips, AMonsterModelLosesItsActingPartsAndIsPlaced) {
    // An image cell that is a plain number asks for a model under ImgPos instead of a picture.
    sheet({tip("1"), tip("-1", "15010001")});
    ASSERT_TRUE(change());
    Transform* holder = card->transform()->find("ImgPos");
    ASSERT_EQ(holder->childCount(), 1);
    GameObject* model = holder->child(0)->gameObject();
    EXPECT_TRUE(model->activeSelf());
    for (const char* part : {"NavMeshAgent", "StateMachineBehaviour", "WeaponSupport"})
        EXPECT_EQ(model->getComponent(part), nullptr) << part;
    EXPECT_EQ(model->transform()->find("Skill"), nullptr);
    EXPECT_EQ(model->transform()->find("Body/Mesh")->gameObject()->layer(), 5);
    EXPECT_FLOAT_EQ(model->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, -1);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 30, 1e-3);
    // The next tip replaces it.
    card->setActive(false);
    ASSERT_TRUE(change());
    EXPECT_EQ(holder->childCount(), 1);
}

TEST_F(LoadingTips, AHeroModelTakesTheOtherNameAndDropsItsOwnSkill) {
    // The sheet asks for 13010001, but the prefab written in SetUp is 13011001, so a model appears
    // only if the number is translated.
    sheet({tip("1"), tip("-1", "13010001")});
    ASSERT_TRUE(change());
    Transform* holder = card->transform()->find("ImgPos");
    ASSERT_EQ(holder->childCount(), 1);
    GameObject* model = holder->child(0)->gameObject();
    EXPECT_EQ(model->name().find("(Clone)"), std::string::npos);
    // Only the first eight characters are compared, which leaves room for a suffix after the
    // prefab's name.
    EXPECT_EQ(model->name().substr(0, 8), "13011001");
    EXPECT_EQ(model->getComponent("NavMeshAgent"), nullptr);
    EXPECT_EQ(model->transform()->find("Skill1"), nullptr);
    EXPECT_NE(model->transform()->find("Skill2"), nullptr);
    EXPECT_EQ(model->transform()->find("Body")->gameObject()->layer(), 5);
}

TEST_F(LoadingTips, ATouchLoadsTheSceneAndHidesTheCardNextFrame) {
    sheet({tip("1"), tip("-1")});
    ASSERT_TRUE(change());
    loop.step(5);
    // change() has already asked for the level, yet nothing loads while the card waits for the
    // touch.
    EXPECT_EQ(loads(), 0u);
    card->sendMessage("OnTouch");
    loop.step();
    loop.step();
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(shown("Background_1"));
    loop.step(2);
    EXPECT_EQ(loads(), 1u);
}

TEST_F(LoadingTips, ANumberCellThatDoesNotParseLoadsWithoutACard) {
    // One bad cell for each place where a number is read: the chance in the first row, the star
    // count, and the number inside a picture name. Each must log a content error and still load
    // the scene once.
    const std::vector<std::vector<Row>> sheets = {
        {tip("often"), tip("-1")},
        {tip("1"), tip("-1", "-1", "three")},
        {tip("1"), tip("-1", "tooltip_x1y")},
    };
    size_t expected = 0;
    for (const auto& rows : sheets) {
        LoadingTip::resetList();
        sheet(rows);
        // Clearing the log for each sheet lets loads() be compared with 1 rather than with a
        // running total.
        log::clearCaptured();
        EXPECT_FALSE(change());
        loop.step(2);
        EXPECT_TRUE(log::capturedContains("content error")) << rows[1][5];
        EXPECT_EQ(loads(), 1u) << rows[1][5];
        ++expected;
    }
    EXPECT_EQ(expected, sheets.size());
}
