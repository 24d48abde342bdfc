// Floating numbers and texts over units (`DamageLabel`) and the screen label kept over a world
// object (`ObjectLabel`).
#include "battle/DamageMessage.h"
#include "battle/LabelMessage.h"
#include "battle_hud/BattleUIParent.h"
#include "battle_hud/DamageLabel.h"
#include "battle_hud/ObjectLabel.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

using battle::DamageMessage;
using battle::LabelMessage;
using battle_hud::DamageLabel;

namespace {

// "GameScene/UI Root/BattleUIParent" and the shared pool with a "DamageLabel" template.
struct LabelWorld {
    engine::TestLoop loop;
    engine::GameObject* parent = nullptr;
    engine::pool::Pool* pool = nullptr;

    // Builds the scene path by hand, so no scene file is needed. The parent object carries a
    // BattleUIParent, and the first test expects a label to hang below it once a message has
    // arrived.
    LabelWorld() {
        engine::World& w = loop.world();
        w.tags().setLayerName(8, "UILayer");
        engine::GameObject* scene = loop.create("GameScene");
        engine::GameObject* root = loop.create("UI Root", scene->transform());
        parent = loop.create("BattleUIParent", root->transform());
        parent->addComponent<battle_hud::BattleUIParent>();
        engine::GameObject* holder = loop.create("PoolManager");
        pool = holder->addComponent<engine::pool::Pool>();
        pool->setPoolName("PoolManager");
        engine::GameObject* templates = loop.create("Templates", holder->transform());
        // With their holder inactive, the template itself does not run in the scene. The tests
        // work on copies spawned from it.
        templates->setActive(false);
        engine::GameObject* t = loop.create("DamageLabel", templates->transform());
        t->addComponent<DamageLabel>();
        // The template's text starts at depth 3. A message has to bring it to
        // `DamageLabel::kDepth`, which the first test checks.
        loop.create("Label", t->transform())->addComponent<engine::ui::Label>()->setDepth(3);
        pool->addTemplate(t);
        loop.step();
    }
    // Gives a label fresh from the pool, or null when no copy was spawned, so a caller that must
    // have one checks it first.
    DamageLabel* take() {
        engine::Transform* copy = pool->spawn("DamageLabel");
        return copy ? copy->gameObject()->getComponent<DamageLabel>() : nullptr;
    }
    void run(double seconds) {
        // The step count is rounded, not cut: a quotient that comes out just under a whole number
        // would otherwise lose one 0.01 s step. `run(0.56)` makes 56 steps.
        for (int i = 0, n = int(std::lround(seconds / 0.01)); i < n; ++i) loop.stepSeconds(0.01);
    }
};

using Message = std::variant<DamageMessage, LabelMessage>;

// Passes the message by method name, as a struct wrapped in a Value, so the label is driven by
// name and not through a direct C++ call. The variant's content decides which struct is wrapped.
void send(DamageLabel& l, const char* method, const Message& m) {
    if (auto* d = std::get_if<DamageMessage>(&m)) l.gameObject()->sendMessage(method, engine::Value::ofStruct(*d), true);
    else l.gameObject()->sendMessage(method, engine::Value::ofStruct(std::get<LabelMessage>(m)), true);
}

// Compares red, green and blue only; alpha is left to the tests that follow the fade.
void expectColor(engine::Color got, engine::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
}

}  // namespace

// Follows one label per message kind from arrival to its return to the pool. The sample times add
// up to 0.56 s, 1.36 s and 2.06 s after the message.
TEST(DamageLabel, EachMessageSetsItsTextColourAndSizeThenRisesFadesAndGoesBack) {
    struct Case {
        const char* method;
        Message message;
        std::string text;
        engine::Color top;
        float startScale, scaleAtHalfSecond;
    };
    const engine::Vec3 at{2, 1, 3};
    // The flag in a damage message picks the enemy or own colour, and the last number picks the
    // starting size: 0.95 gives 2.72, 1.1 gives 6.8 and 2.1 gives 10.2, all settling at 1.2. A
    // heal stays at 1.3 even with 2.1, so that number does not size it.
    const Case cases[] = {
        {"damageMessage", DamageMessage{120, at, true, 0.95f}, "120", DamageLabel::kEnemyTop, 2.72f, 1.2f},
        {"damageMessage", DamageMessage{45, at, false, 1.1f}, "45", DamageLabel::kOwnTop, 6.8f, 1.2f},
        {"damageMessage", DamageMessage{300, at, false, 2.1f}, "300", DamageLabel::kOwnTop, 10.2f, 1.2f},
        {"healMessage", DamageMessage{35, at, true, 2.1f}, "HP +35", DamageLabel::kHealTop, 1.3f, 1.3f},
        {"labelSetMessage", LabelMessage{"즉사", at}, "즉사", engine::Color::white(), 1.3f, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new world per case keeps the clock and the pool's despawn count at zero, which the
        // count of 1 at the end relies on.
        LabelWorld w;
        DamageLabel* label = w.take();
        ASSERT_NE(label, nullptr);
        // Turned on purpose before the message, so that the later check for 0 degrees shows the
        // message resets the rotation.
        label->transform()->setLocalEulerAngles({0, 40, 0});
        send(*label, c.method, c.message);
        engine::ui::Label* text = label->damageLabel();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        expectColor(text->gradientTop(), c.top);
        EXPECT_EQ(text->depth(), DamageLabel::kDepth);
        EXPECT_EQ(label->transform()->parent(), w.parent->transform());
        EXPECT_NEAR(label->transform()->localScale().x, c.startScale, 1e-4);
        EXPECT_NEAR(label->transform()->localEulerAngles().y, 0, 1e-3);
        EXPECT_NEAR(label->transform()->position().y, at.y, 1e-4);
        EXPECT_FLOAT_EQ(text->alpha(), 1);
        // Half-way through the fade (ease-in cubic: 1 - 0.5^3), the size settled.
        w.run(0.56);
        EXPECT_NEAR(text->alpha(), 0.875f, 0.03f);
        EXPECT_NEAR(label->transform()->localScale().x, c.scaleAtHalfSecond, 1e-3);
        w.run(0.8);
        // At 1.36 s the text is fully faded and has risen its whole 0.7, yet the label is still
        // out of the pool: the return has its own, later time.
        EXPECT_NEAR(text->alpha(), 0, 1e-4);
        EXPECT_NEAR(label->transform()->position().y, at.y + 0.7f, 1e-3);
        EXPECT_NEAR(label->transform()->position().x, at.x, 1e-4);
        EXPECT_TRUE(w.pool->isSpawned(label->transform()));
        w.run(0.7);
        // 2.06 s after the message, just past the return at 2 s.
        EXPECT_FALSE(w.pool->isSpawned(label->transform()));
        EXPECT_EQ(w.pool->despawnedCount("DamageLabel"), 1);
    }
}

// A text message has no factor of its own here, so a numeric text takes the size from the factor
// of the damage message before it. Text that is not a number gets the plain 1.3.
TEST(DamageLabel, ATextOfDigitsIsSizedLikeANumberWithTheLabelsLastFactor) {
    struct Case {
        float lastFactor;
        std::string text;
        float scale;
    };
    // "250" after 0.95 starts at 2.72 and after 2.1 at 10.2. A minus sign still counts as a
    // number, while "25a" and the empty text do not.
    for (const Case& c : {Case{0.95f, "250", 2.72f}, Case{2.1f, "250", 10.2f}, Case{2.1f, "-7", 10.2f},
                          Case{2.1f, "25a", 1.3f}, Case{2.1f, "", 1.3f}}) {
        SCOPED_TRACE(c.text);
        LabelWorld w;
        DamageLabel* label = w.take();
        // Sent only to leave its factor on the label; its own text and colour are replaced by the
        // next message.
        send(*label, "damageMessage", DamageMessage{1, {}, false, c.lastFactor});
        send(*label, "labelSetMessage", LabelMessage{c.text, {0, 2, 0}});
        EXPECT_NEAR(label->transform()->localScale().x, c.scale, 1e-4);
        // Only the size is borrowed: the colour is white, not the own-side colour of the earlier
        // damage message.
        expectColor(label->damageLabel()->gradientTop(), engine::Color::white());
    }
}

TEST(DamageLabel, ANewMessageRestartsTheRiseTheFadeAndTheReturn) {
    LabelWorld w;
    DamageLabel* label = w.take();
    send(*label, "damageMessage", DamageMessage{10, {0, 0, 0}, true, 1});
    // Long enough for the fade to finish but short of the return at 2 s, so the second message
    // reaches a label that is invisible and still spawned.
    w.run(1.5);
    EXPECT_NEAR(label->damageLabel()->alpha(), 0, 1e-4);
    send(*label, "healMessage", DamageMessage{8, {5, 4, 0}, false, 1});
    EXPECT_FLOAT_EQ(label->damageLabel()->alpha(), 1);
    EXPECT_NEAR(label->transform()->localScale().x, 1.3f, 1e-4);
    // The first message's return (at 2 s) no longer applies; the new one's does, at 3.5 s.
    w.run(1.0);
    EXPECT_TRUE(w.pool->isSpawned(label->transform()));
    EXPECT_GT(label->damageLabel()->alpha(), 0.1f);
    EXPECT_NEAR(label->transform()->localScale().x, 1.3f, 1e-4);
    w.run(0.4);
    // 1.4 s into the second message the rise is complete, counted from the new position: 4 + 0.7 =
    // 4.7.
    EXPECT_NEAR(label->transform()->position().y, 4.7f, 1e-3);
    EXPECT_TRUE(w.pool->isSpawned(label->transform()));
    w.run(0.7);
    EXPECT_FALSE(w.pool->isSpawned(label->transform()));
}

// Checks the placement calculation directly first, then the component that applies it each frame.
TEST(ObjectLabel, TheViewportPointOfTheTargetWithAndWithoutClamping) {
    engine::TestLoop loop;
    // Twice as wide as high, so the view at a given depth reaches twice as far sideways as up.
    loop.world().screen() = {1000, 500};
    engine::GameObject* c = loop.create("Camera");
    auto* cam = c->addComponent<engine::Camera>();
    cam->fieldOfView = 60;
    struct Case {
        const char* what;
        engine::Vec3 target, offset;
        bool clamp;
        engine::Vec3 want;  // z < 0 in `want`: only x and y are checked
    };
    const float half = std::tan(30 * engine::kPi / 180);  // view half-height at depth 1
    // Viewport coordinates run from 0 to 1 with 0.5 in the middle. One unit up at depth 10 gives
    // 0.5 + 1 / (10 * 0.577) / 2, about 0.587. With a border of 0.05, clamped points stay within
    // 0.05 to 0.95, and a target behind the camera lands on the border of its true side at depth
    // 1.
    const Case cases[] = {
        {"straight ahead, offset up", {0, 0, 10}, {0, 1, 0}, false, {0.5f, 0.5f + 1 / (10 * half) / 2, 10}},
        {"ahead, clamped inside", {0, 0, 10}, {0, 1, 0}, true, {0.5f, 0.5f + 1 / (10 * half) / 2, 10}},
        {"far left, clamped to the border", {-100, 0, 10}, {}, true, {0.05f, 0.5f, 10}},
        {"above, clamped to the border", {0, 100, 10}, {}, true, {0.5f, 0.95f, 10}},
        {"behind the camera, clamped", {30, -20, -5}, {}, true, {0.95f, 0.05f, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        engine::Vec3 v = battle_hud::ObjectLabel::place(*cam, k.target, k.offset, k.clamp, 0.05f);
        EXPECT_NEAR(v.x, k.want.x, 1e-3);
        EXPECT_NEAR(v.y, k.want.y, 1e-3);
        EXPECT_NEAR(v.z, k.want.z, 1e-3);
    }
    // Without clamping a target behind the camera mirrors to the other side.
    engine::Vec3 mirrored = battle_hud::ObjectLabel::place(*cam, {30, -20, -5}, {}, false, 0.05f);
    // Dividing by the negative depth flips the side: x is about 0.5 - 30 / 5.77 / 2 = -2.1,
    // although the target is to the right. The clamped case above gives 0.95 for the same target.
    EXPECT_LT(mirrored.x, 0.5f);
    EXPECT_LT(mirrored.z, 0);
    // The component follows its target every frame through the main camera.
    c->setTag("MainCamera");
    engine::GameObject* target = loop.create("Unit");
    target->transform()->setPosition({0, 0, 10});
    engine::GameObject* g = loop.create("Label");
    auto* ol = g->addComponent<battle_hud::ObjectLabel>();
    ol->Target = engine::Ref<engine::Transform>(target->transform());
    ol->Offset = {};
    loop.step(2);
    // The label's position holds viewport coordinates, not world units, so a target straight ahead
    // gives 0.5.
    EXPECT_NEAR(g->transform()->position().x, 0.5f, 1e-3);
    target->transform()->setPosition({-100, 0, 10});
    ol->ClampToScreen = true;
    loop.step();
    // The border is not set here, so 0.05 is the component's own default.
    EXPECT_NEAR(g->transform()->position().x, 0.05f, 1e-3);
}
