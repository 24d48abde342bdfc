// The library's scene components (the unlock-graph node, the item attacher, placement and scale
// helpers) and its tools (the named store, the utilities and the logging aids).
#include "bremto/AniSoundPlayer.h"
#include "bremto/BRDebug.h"
#include "bremto/BRUtilities.h"
#include "bremto/BR_itemSetUp.h"
#include "bremto/DebugNameLog.h"
#include "bremto/ElementLab.h"
#include "bremto/ElementMagicRandomPos.h"
#include "bremto/ItemGOManager.h"
#include "bremto/LineMaxScaleSave.h"
#include "bremto/OvrinDllTool.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests {

// The receiver of "IconOn": writes down the nodes it hears of.
class IconListener : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<IconListener>& t);
    // Takes the name down at the moment of the call, so a later renaming does not change what was
    // heard. A null node is written as "none".
    void IconOn(engine::GameObject* node) { heard.push_back(node ? node->name() : "none"); }
    std::vector<std::string> heard;
};

void IconListener::describe(engine::TypeInfo<IconListener>& t) {
    t.base<engine::Behaviour>();
    // Messages find their method by text, so this name has to match the one the nodes send.
    t.method("IconOn", &IconListener::IconOn);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::IconListener, "IconListener")

namespace {

using models::bremto::ElementLab;

// Gives each test its own world with a node prefab, and clears the node states around it. The
// states are static and would otherwise carry over from one test to the next.
struct LibraryParts : ::testing::Test {
    LibraryParts() {
        // A node that finds a state under its index does not start as a new one, so states left by
        // an earlier test would change what the first enabling does.
        ElementLab::elementDic.reset();
        loop.writeContent("Resources/QD/Anim/Lab.json",
                          R"({"clips": [{"name": "2", "length": 1}, {"name": "3", "length": 1}]})");
        // Both the clips and the "ICON_D" child with its collider are needed: the helpers below
        // look them up and use the result without a null check.
        loop.writeContent("Resources/QD/Prefab/Lab.prefab", R"({"name": "Lab", "components": [{"type": "Animation",
            "fields": {"clipList": "QD/Anim/Lab", "playAutomatically": false}}],
            "children": [{"name": "ICON_D", "components": [{"type": "BoxCollider"}]}]})");
    }
    // The body runs before the member loop is destroyed, so the states are dropped while the world
    // still exists.
    ~LibraryParts() override { ElementLab::elementDic.reset(); }

    // A node of that name and index with its clips and its "ICON_D" collider, inactive.
    ElementLab* node(const std::string& name, int index) {
        engine::GameObject* g = loop.world().instantiate("QD/Prefab/Lab");
        g->setName(name);
        // Enabling is what registers a node in elementDic under its index. The object is switched
        // off first so that the index is set by the time a test activates it.
        g->setActive(false);
        auto* lab = g->addComponent<ElementLab>();
        lab->index = index;
        return lab;
    }
    static bool iconOn(ElementLab* lab) {
        return lab->transform()->find("ICON_D")->gameObject()->getComponent<engine::BoxCollider>()->enabled();
    }
    static engine::Animation* anim(ElementLab* lab) { return lab->gameObject()->getComponent<engine::Animation>(); }
    static void reopen(ElementLab* lab) {
        // Off and on again produces a second enabling, as when a screen is closed and reopened.
        lab->gameObject()->setActive(false);
        lab->gameObject()->setActive(true);
    }

    engine::TestLoop loop;
};

TEST_F(LibraryParts, AStartingNodeRegistersFirstAndLightsUpWhenShownAgain) {
    ElementLab* lab = node("10", 1);
    lab->gameObject()->setActive(true);
    loop.step();
    // The node is called "10" and counts as a starting one, so it registers as Active. On this
    // first enabling it neither plays a clip nor touches its collider.
    EXPECT_EQ(ElementLab::elementDic->at(1), ElementLab::state::Active);
    EXPECT_FALSE(anim(lab)->isPlaying());
    EXPECT_TRUE(iconOn(lab));  // untouched by the first enabling
    // Switched off by hand, so that the collider found on below can only have been enabled by the
    // reopening.
    lab->transform()->find("ICON_D")->gameObject()->getComponent<engine::BoxCollider>()->setEnabled(false);
    reopen(lab);
    // The second enabling finds the Active state stored by the first and takes the other path: it
    // plays "3", enables the collider and sets isActive.
    EXPECT_TRUE(anim(lab)->isPlaying("3"));
    EXPECT_TRUE(iconOn(lab));
    EXPECT_TRUE(lab->isActive);
    // A node that is not a starting one registers disabled.
    ElementLab* plain = node("Fire", 2);
    plain->gameObject()->setActive(true);
    EXPECT_EQ(ElementLab::elementDic->at(2), ElementLab::state::Disable);
    // The states outlive the scene: a screen opened again finds them.
    loop.writeContent("scenes/Elsewhere.json", R"({"objects": [{"name": "Elsewhere"}]})");
    // Loading another scene replaces the objects, but elementDic is static and keeps both entries,
    // index 1 and index 2.
    ASSERT_TRUE(loop.world().loadSceneNow("Elsewhere"));
    EXPECT_EQ(ElementLab::elementDic->at(1), ElementLab::state::Active);
    EXPECT_EQ(ElementLab::elementDic->size(), 2u);
}

TEST_F(LibraryParts, TheRootKeepsItsNameAndCollidersButTellsItsIconWhenOn) {
    engine::GameObject* board = loop.create("Board");
    // The nodes are instantiated without being placed under the board, and still its listener must
    // hear from both.
    auto* listener = board->addComponent<tests::IconListener>();
    loop.create("pipe", board->transform());
    ElementLab* root = node("1", 5);
    ElementLab* leaf = node("Fire", 6);
    // The states are written before the nodes are enabled, so each finds On under its index
    // instead of registering itself.
    ElementLab::elementDic = std::make_unique<std::map<int, ElementLab::state>>(
        std::map<int, ElementLab::state>{{5, ElementLab::state::On}, {6, ElementLab::state::On}});
    // Set explicitly, so that the later check on the root shows a collider left alone and does not
    // depend on its default.
    root->transform()->find("ICON_D")->gameObject()->getComponent<engine::BoxCollider>()->setEnabled(true);
    root->gameObject()->setActive(true);
    leaf->gameObject()->setActive(true);
    EXPECT_EQ(root->name(), "1");
    EXPECT_TRUE(iconOn(root));
    // A node other than the root gets "End" added to its name and loses its collider when it comes
    // up On.
    EXPECT_EQ(leaf->name(), "FireEnd");
    EXPECT_FALSE(iconOn(leaf));
    // The listener reads the name when it is called, so hearing "FireEnd" shows that the renaming
    // comes before the message. The order of the two entries follows the order of activation
    // above.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"1", "FireEnd"}));
    EXPECT_TRUE(root->isActive);
    // "Fire" (no "0") plays "2" and queues "3".
    EXPECT_TRUE(anim(leaf)->isPlaying("2"));
    EXPECT_TRUE(anim(leaf)->isQueued("3"));
}

// An "Ether" node with three links passes activation on as a many-linked wave: a linked node
// that is not the root passes it no further.
TEST_F(LibraryParts, AManyLinkedEtherNodePassesActivationOnAsAMultiWave) {
    ElementLab* ether = node("Ether2", 10);
    ElementLab* a = node("Ether3", 11);
    ElementLab* b = node("Fire", 12);
    ElementLab* c = node("Ice", 13);
    // Reachable only through a, so its state tells whether the wave went one link too far.
    ElementLab* beyond = node("Wind", 14);
    // Enabling comes first, so each node has registered its own state before the wave changes it.
    // Without that, the at() on the last node's index would throw.
    for (ElementLab* lab : {ether, a, b, c, beyond}) lab->gameObject()->setActive(true);
    ether->linkNodeName = {engine::Ref<engine::GameObject>(a->gameObject()), engine::Ref<engine::GameObject>(b->gameObject()),
                           engine::Ref<engine::GameObject>(c->gameObject())};
    a->linkNodeName = {engine::Ref<engine::GameObject>(beyond->gameObject())};
    ether->activeDateSet(false);
    // Three frames leave time for a wave that wrongly goes on to reach the node behind a. A
    // shorter wait could miss it.
    loop.step(3);
    for (ElementLab* lab : {ether, a, b, c})
        EXPECT_EQ(ElementLab::elementDic->at(lab->index), ElementLab::state::Active) << lab->name();
    EXPECT_EQ(ElementLab::elementDic->at(beyond->index), ElementLab::state::Disable);

    // The same along the animation wave.
    ElementLab::elementDic.reset();
    // The stored states have just been dropped, so this half is judged by isActive on the nodes
    // themselves.
    ether->activeAnimationInvoke(false);
    loop.step(3);
    for (ElementLab* lab : {ether, a, b, c}) EXPECT_TRUE(lab->isActive) << lab->name();
    EXPECT_FALSE(beyond->isActive);
}

// ---- the item attacher -------------------------------------------------------------------------

struct ItemAttach : LibraryParts {
    // Runs after the base constructor and adds the item templates and the hub that the figures
    // take them from.
    ItemAttach() {
        // "999999" is the result of neither figure's name, so it stands in the hub as an entry
        // that must not be picked.
        for (const char* item : {"131002", "0135002", "999999"})
            loop.writeContent(std::string("Resources/QD/Prefab/Items/") + item + ".prefab",
                              std::string(R"({"name": ")") + item + "\"}");
        auto* hub = loop.create("Items")->addComponent<models::bremto::ItemGOManager>();
        // Fills the hub's dictionary directly from paths instead of through a scene file. The
        // templates are then found by the last part of the path, such as "131002".
        for (const char* item : {"131002", "0135002", "999999"})
            models::bremto::fillTemplateDic({std::string("QD/Prefab/Items/") + item}, hub->itemDic, "Items");
    }
    models::bremto::BR_itemSetUp* figure(const std::string& name) {
        engine::GameObject* g = loop.create(name);
        // Enabling attaches the items, so the figure stays off until both parents are set. A test
        // then activates it when ready.
        g->setActive(false);
        auto* set = g->addComponent<models::bremto::BR_itemSetUp>();
        set->item1_parent = engine::Ref<engine::Transform>(loop.create("Hand", g->transform())->transform());
        set->item2_parent = engine::Ref<engine::Transform>(loop.create("Off", g->transform())->transform());
        return set;
    }
};

TEST_F(ItemAttach, TheNameCodeChoosesTheItemsAndClassOneMirrorsASecond) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;  // "" for none
    } cases[] = {
        {"121002(Clone)", "131002", "0135002"},  // class '1': n + 10000 and "0" + (n + 14000)
        {"120002", "", ""},                      // class '0': only the first, whose key 130002 is missing
    };
    for (const auto& c : cases) {
        auto* set = figure(c.name);
        // The items are attached during this call, which is why the checks below come without a
        // step in between.
        set->gameObject()->setActive(true);
        engine::Transform* hand = set->item1_parent.get();
        engine::Transform* off = set->item2_parent.get();
        if (*c.first) {
            // An assertion rather than an expectation, because child(0) on the next line needs the
            // child to exist.
            ASSERT_EQ(hand->childCount(), 1) << c.name;
            EXPECT_EQ(hand->child(0)->gameObject()->name(), std::string(c.first) + "(Clone)");
        } else {
            EXPECT_EQ(hand->childCount(), 0) << c.name;
        }
        EXPECT_EQ(off->childCount(), *c.second ? 1 : 0) << c.name;
        if (*c.second) {
            EXPECT_EQ(off->child(0)->gameObject()->name(), std::string(c.second) + "(Clone)");
            // The second item is the mirrored one, shown by a scale of -1 on each axis.
            EXPECT_EQ(off->child(0)->localScale(), engine::Vec3(-1, -1, -1));
        }
        // Disabling takes them off.
        set->gameObject()->setActive(false);
        // A frame passes before counting, so that children whose removal waits for the end of the
        // frame are gone as well.
        loop.step();
        EXPECT_EQ(hand->childCount(), 0) << c.name;
        EXPECT_EQ(off->childCount(), 0) << c.name;
    }
    // 120002 + 10000 gives 130002, which has no template. One line in the log means the first
    // figure found both its items and the second asked for a missing key just once.
    EXPECT_EQ(engine::log::capturedCount("no item template \"130002\""), 1u);
}

TEST_F(LibraryParts, ScaleAndPlacementHelpers) {
    engine::GameObject* line = loop.create("Line");
    // The scale is set before the component starts, since the start remembers it and then puts the
    // line at 1, 1, 1.
    line->transform()->setLocalScale({3, 2, 1});
    auto* keep = line->addComponent<models::bremto::LineMaxScaleSave>();
    loop.step();
    EXPECT_EQ(line->transform()->localScale(), engine::Vec3(1, 1, 1));
    // maxSet brings back the remembered 3, 2, 1 and reSet returns to ones, without losing the
    // remembered value's source.
    keep->maxSet();
    EXPECT_EQ(line->transform()->localScale(), engine::Vec3(3, 2, 1));
    keep->reSet();
    EXPECT_EQ(line->transform()->localScale(), engine::Vec3(1, 1, 1));

    engine::GameObject* spark = loop.create("Spark");
    // Moved away from the origin first, so that the zero position below must come from
    // randomPos().
    spark->transform()->setPosition({4, 5, 6});
    spark->addComponent<models::bremto::ElementMagicRandomPos>()->randomPos();
    EXPECT_EQ(spark->transform()->position(), engine::Vec3(0, 0, 0));  // both bounds at zero
    // The bounds are static and apply to each such component. Both y bounds are 1, so y must come
    // out as exactly 1 while x and z may fall anywhere in their ranges.
    models::bremto::ElementMagicRandomPos::MinPos = {1, 1, 1};
    models::bremto::ElementMagicRandomPos::MaxPos = {2, 1, 3};
    spark->getComponent<models::bremto::ElementMagicRandomPos>()->randomPos();
    const engine::Vec3 p = spark->transform()->position();
    EXPECT_TRUE(p.x >= 1 && p.x <= 2 && p.y == 1 && p.z >= 1 && p.z <= 3);
    // Put back to zero because the bounds outlive this test, and the first check above relies on
    // finding them at zero.
    models::bremto::ElementMagicRandomPos::MinPos = {};
    models::bremto::ElementMagicRandomPos::MaxPos = {};

    // A sound event's receiver that plays nothing.
    auto* sound = loop.create("Voice")->addComponent<models::bremto::AniSoundPlayer>();
    engine::log::clearCaptured();
    // The returned 1 shows that the message found its receiver, so the empty log that follows is
    // not due to an undelivered message.
    EXPECT_EQ(sound->gameObject()->sendMessage("soundPlayer", engine::Value("hit"), true), 1);
    EXPECT_EQ(engine::log::captured().size(), 0u);
}

// ---- tools -------------------------------------------------------------------------------------

TEST_F(LibraryParts, TheNamedStoreRefusesASecondNameAndAnswersEmptyForAMissingOne) {
    models::bremto::OvrinDllTool tool;
    tool.setStringtDic("hero", "Mira");
    // The first value stands: a second set under the same name is refused and logged instead of
    // overwriting.
    tool.setStringtDic("hero", "Other");
    EXPECT_EQ(tool.getStringDic("hero"), "Mira");
    EXPECT_EQ(engine::log::capturedCount("the string \"hero\" is set already"), 1u);
    EXPECT_EQ(tool.getStringDic("missing"), "");
    EXPECT_EQ(engine::log::capturedCount("no string \"missing\""), 1u);
    EXPECT_FALSE(tool.stringDicContainsKey("missing"));
    tool.setFlagKey("seen", true);
    // Flags follow the same rule, so "seen" stays true after being set to false. To change an
    // entry it has to be removed first.
    tool.setFlagKey("seen", false);
    EXPECT_TRUE(tool.getFlagDic("seen"));
    // A missing flag also answers false. The logged line or flagDicContainsKey() tells it from a
    // flag that was stored as false.
    EXPECT_FALSE(tool.getFlagDic("missing"));
    EXPECT_EQ(engine::log::capturedCount("no flag \"missing\""), 1u);
    tool.flagDicRevome("seen");
    tool.stringDicRemove("hero");
    EXPECT_FALSE(tool.flagDicContainsKey("seen"));
    EXPECT_FALSE(tool.stringDicContainsKey("hero"));

    // Its messages require a receiver.
    engine::GameObject* deaf = loop.create("Deaf");
    engine::log::clearCaptured();
    tool.sendMassage(deaf, "nobodyListens", engine::Value(3));
    // Counted before the send to a null object, whose own message contains the same name.
    EXPECT_EQ(engine::log::capturedCount("nobodyListens"), 1u);
    tool.sendMassage(nullptr, "nobodyListens");
    EXPECT_EQ(engine::log::capturedCount("no object to send \"nobodyListens\""), 1u);
}

TEST_F(LibraryParts, AnglesOfVectors) {
    using models::bremto::BRUtilities;
    // Angles run from the positive x axis towards positive y and stay within a full turn, so
    // straight down is 270 and not -90, and (1, -1) is 315.
    const struct {
        engine::Vec3 v;
        float degrees;
    } cases[] = {{{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{0, -1, 0}, 270}, {{1, -1, 0}, 315}};
    for (const auto& c : cases) EXPECT_NEAR(BRUtilities::vector3ToDeg(c.v), c.degrees, 1e-3) << c.degrees;
    // The overload with two numbers must agree with the vector one.
    EXPECT_NEAR(BRUtilities::vector3ToDeg(0, -1), 270, 1e-3);
    EXPECT_NEAR(BRUtilities::vector3ToDeg(-1, 1), 135, 1e-3);
    EXPECT_EQ(BRUtilities::add(2, 3), 5);
    EXPECT_EQ(BRUtilities::max(2, 3), 3);
    EXPECT_EQ(BRUtilities::min(2, 3), 2);
}

TEST_F(LibraryParts, TheReorderingTransformsKeepCompleteGroupsAndUndoEachOther) {
    models::bremto::BRUtilities u;
    using Fn = std::string (models::bremto::BRUtilities::*)(const std::string&) const;
    // Each row pairs a transform with its inverse. For even2, "abcdefg" splits into ab, cd, ef
    // with g left over; pairs 0 and 2 are swapped, giving "bacdfe". For odd3, abc becomes bca and
    // jkl becomes klj, and the leftover mn is dropped.
    const struct {
        Fn forward, back;
        const char *text, *transformed, *complete;
    } cases[] = {
        {&models::bremto::BRUtilities::to_StringPassword_even2, &models::bremto::BRUtilities::to_StringPassword_even2_Parser,
         "abcdefg", "bacdfe", "abcdef"},
        {&models::bremto::BRUtilities::to_StringPassword_odd3, &models::bremto::BRUtilities::to_StringPassword_odd3_Parser,
         "abcdefghijklmn", "bcadefghiklj", "abcdefghijkl"},  // groups 0 and 3 turn
        {&models::bremto::BRUtilities::to_StringPassword_even2, &models::bremto::BRUtilities::to_StringPassword_even2_Parser,
         "a", "", ""},
        {&models::bremto::BRUtilities::to_StringPassword_odd3, &models::bremto::BRUtilities::to_StringPassword_odd3_Parser,
         "ab", "", ""},
    };
    for (const auto& c : cases) {
        const std::string t = (u.*c.forward)(c.text);
        EXPECT_EQ(t, c.transformed) << c.text;
        // The way back restores the complete groups only. Letters dropped by the forward step are
        // lost, so a text shorter than one group stays empty.
        EXPECT_EQ((u.*c.back)(t), c.complete) << c.text;
    }
}

TEST_F(LibraryParts, SavesKeptObjectsAndLogs) {
    using models::bremto::BRUtilities;
    BRUtilities::save("level", 7);
    BRUtilities::save("speed", 1.5f);
    // The value's type decides how it is stored, so the text is passed as a std::string and read
    // back with the matching getter.
    BRUtilities::save("name", std::string("Mira"));
    EXPECT_EQ(loop.world().settings().getInt("level"), 7);
    EXPECT_FLOAT_EQ(loop.world().settings().getFloat("speed"), 1.5f);
    EXPECT_EQ(loop.world().settings().getString("name"), "Mira");

    loop.create("Root");
    loop.create("UI Root");
    loop.create("Scenery");
    // Has to run after the two roots exist and before the scene change, since it marks those
    // objects to be kept. "Scenery" is not among them and goes with the old scene.
    BRUtilities::gamemanagerInit();
    loop.writeContent("scenes/Next.json", R"({"objects": [{"name": "Next"}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("Next"));
    EXPECT_NE(engine::GameObject::find("Root"), nullptr);
    EXPECT_NE(engine::GameObject::find("UI Root"), nullptr);
    EXPECT_EQ(engine::GameObject::find("Scenery"), nullptr);

    auto* namer = loop.create("Sign")->addComponent<models::bremto::DebugNameLog>();
    engine::log::clearCaptured();
    // An empty text is logged as "null" behind the object's name, so the line remains
    // recognisable.
    namer->log("");
    namer->log("hello");
    // This call must leave no trace in the captured log, in contrast to the two calls above it.
    models::bremto::BRDebug::Log("never written");
    EXPECT_EQ(engine::log::capturedCount("Sign : null"), 1u);
    EXPECT_EQ(engine::log::capturedCount("Sign : hello"), 1u);
    EXPECT_EQ(engine::log::capturedCount("never written"), 0u);
}

}  // namespace
