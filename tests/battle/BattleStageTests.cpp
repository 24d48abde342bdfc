// The stage controller's back-screen: the dark material over the map background and each
// background piece's own material given back.
#include "battle/BattleStage.h"
#include "bremto/BHManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using battle::BattleStage;
using engine::Material;

namespace {

// Builds a map root whose three background pieces each carry a shared material of their own. The
// vectors renderers and own are filled in the same pass, so own[i] is the material that
// renderers[i] started with, and the tests compare by that index.
class BackScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        auto* registry = loop.create("BH")->addComponent<models::bremto::BHManager>();
        // Dark has to come first in the pair: the tests expect that entry on the pieces once the
        // back-screen is on.
        registry->materialsDic["BackScreen"] = {dark, std::make_shared<Material>("Light")};
        auto* root = loop.create("BattleMapRoot");
        stage = root->addComponent<BattleStage>();
        auto* texture = loop.create("MapTexture", root->transform());
        for (const char* piece : {"Sky", "Gound", "Hill"}) {
            auto* r = loop.create(piece, texture->transform())->addComponent<engine::Renderer>();
            own.push_back(std::make_shared<Material>(piece));
            r->setSharedMaterial(own.back());
            renderers.push_back(r);
        }
    }
    engine::TestLoop loop;
    std::shared_ptr<Material> dark = std::make_shared<Material>("Dark");
    BattleStage* stage = nullptr;
    std::vector<engine::Renderer*> renderers;
    std::vector<std::shared_ptr<Material>> own;
};

}  // namespace

// The second call is the point. If it noted the current materials again, it would store the dark
// one as each piece's own and switching off would leave the map dark.
TEST_F(BackScreenTest, TwiceOnThenOffGivesEveryPieceItsOwnMaterialBack) {
    EXPECT_EQ(BattleStage::battleStage.get(), stage);
    stage->setBackScreen();
    stage->setBackScreen();
    EXPECT_TRUE(stage->isBlackScreen);
    for (auto* r : renderers) EXPECT_EQ(r->sharedMaterial(), dark);
    EXPECT_EQ(stage->tempMatDic.size(), 3u);
    stage->setBackMatName("AnyScene");
    EXPECT_FALSE(stage->isBlackScreen);
    for (size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->sharedMaterial(), own[i]);
    EXPECT_TRUE(stage->tempMatDic.empty());
}

TEST_F(BackScreenTest, OffWithoutABackScreenChangesNothing) {
    auto other = std::make_shared<Material>("Changed");
    // Changed after set-up, so a restore made without a back-screen would show up here as own[1].
    renderers[1]->setSharedMaterial(other);
    stage->setBackMatName("AnyScene");
    EXPECT_EQ(renderers[0]->sharedMaterial(), own[0]);
    EXPECT_EQ(renderers[1]->sharedMaterial(), other);
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}

TEST_F(BackScreenTest, WithoutTheBackScreenPairNothingDarkensAndTheStageGoesWithItsObject) {
    models::bremto::BHManager::my->materialsDic.clear();
    stage->setBackScreen();
    EXPECT_FALSE(stage->isBlackScreen);
    EXPECT_EQ(renderers[0]->sharedMaterial(), own[0]);
    EXPECT_EQ(engine::log::capturedCount("BackScreen"), 1u);
    // The raw stage pointer dangles from here on, so only the static reference is asked.
    loop.world().destroyImmediate(stage->gameObject());
    EXPECT_FALSE(BattleStage::battleStage);
}
