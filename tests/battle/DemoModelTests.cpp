// The demo content's hero: dressed from its templates, its attack reaches the battle unit once.
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "models/MorvaneCharacters.h"
#include "support/RecordingUnit.h"

#include <gtest/gtest.h>

using engine::GameObject;

TEST(DemoModel, TheDressedHerosAttackReachesItsUnitOnce) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_EQ(loop.world().contentErrors(), 0);
    auto* hub = models::bremto::QDManager::my.get();
    ASSERT_NE(hub, nullptr);
    // The keys must match letter for letter, including "Attak01" beside "Attack01". EXPECT keeps
    // the loop going, so one run names every missing category.
    for (const char* category : {"Idle01", "Idle02", "Idle03", "Move01", "Walk01", "Dash01", "Attack01", "Attack02",
                                 "Attack03", "Appear01", "Dead01", "Victory01", "Lose01", "Lose02", "Summon01", "DirA01",
                                 "DirA02", "DirA03", "DirA04", "DirA05", "DirA06", "DirA07", "Attak01", "Damage01", "Dir02"})
        EXPECT_TRUE(hub->aniDic.count(category)) << category;

    auto hero = hub->prefabDic.Item("13011004");
    ASSERT_TRUE(hero);
    GameObject* g = loop.world().instantiate(*hero);
    ASSERT_NE(g, nullptr);
    g->setName("13011004");
    auto* model = g->getComponent<models::MorvaneCharacters>();
    ASSERT_NE(model, nullptr);
    // The recorder sits on the same object as the model, where it counts the "sendDamage" calls
    // that the attack clip leads to.
    auto* unit = g->addComponent<tests::RecordingUnit>();
    // Emptied after loading, so the error count at the end covers only the dressing and the
    // attack.
    engine::log::clearCaptured();
    model->weaponSet("12011001");
    // Has to be an ASSERT, as both entries are indexed next. This weapon fills the first mount and
    // leaves the second empty.
    ASSERT_EQ(model->weaponParent.size(), 2u);
    EXPECT_EQ(model->weaponParent[0]->childCount(), 1);
    EXPECT_EQ(model->weaponParent[1]->childCount(), 0);
    // Every part of the animation group needs its own clip "04", not just the first.
    for (int i = 0; i < model->animationgroup->childCount(); ++i) {
        auto* anim = model->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(anim->hasClip("04"));
    }
    model->animationPlay("Attack01");
    loop.stepSeconds(0.5);
    loop.stepSeconds(0.5);
    // One full second has passed since the attack began. A count of 0 would mean the hit never
    // arrived, 2 that it was sent again.
    EXPECT_EQ(unit->count("sendDamage"), 1);
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}
