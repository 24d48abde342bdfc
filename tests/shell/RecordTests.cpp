// The small records of owned items, followers and progress.
#include "shell/Item.h"
#include "shell/Mine.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/TributeStage.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace shell;

// A record built without a key has an empty optional, which is different from an empty string. The
// two evolution counts are not constructor arguments and start at zero.
TEST(Records, KeyedAndKeylessConstructors) {
    Item sword(99021001, "item:ab-cd", 0.5f, 2);
    EXPECT_EQ(sword.dataindex, 99021001);
    EXPECT_EQ(sword.I_key(), "item:ab-cd");
    EXPECT_FLOAT_EQ(sword.evolution, 0.5f);
    EXPECT_EQ(sword.useCharIndex, 2);
    EXPECT_EQ(sword.evolutionCount + sword.maxEvolutionCount, 0);
    EXPECT_FALSE(Item(99021001, 0.5f, 2).I_key().has_value());

    Monster wolf(99050001, "flwr:ef", 0.25f, 1);
    EXPECT_EQ(wolf.M_key(), "flwr:ef");
    EXPECT_EQ(wolf.useCharIndex, 1);
    EXPECT_EQ(wolf.evolutionCount + wolf.maxEvolutionCount, 0);
    EXPECT_FALSE(Monster(99050001, 0.25f, 1).M_key().has_value());

    // Checked at compile time: a Mission that is no longer a Stage stops the build.
    static_assert(std::is_base_of_v<Stage, Mission>);
    Dominion d;
    d.missionStageList.push_back(std::make_shared<Mission>());
    EXPECT_EQ(d.missionStageList[0]->stageClearCount, 0);
    EXPECT_TRUE(MorVane().dominionList.empty());
    EXPECT_EQ(Mine().gatherTime, 0);
}

// Each value is written twice, first under its capitalised property name and then under its field
// name. The comparison is on the exact text, so order and spacing count. The adjacent literals are
// joined without a gap.
TEST(Records, TributeListWritesPropertiesThenFieldsWithNullForAMissingDate) {
    auto taken = std::make_shared<TributeStage>();
    taken->tributeIndex = 99010101;
    taken->tributeClearCount = 2;
    taken->tributeClearTime = 75;
    taken->tributeClearStar = 3;
    taken->lastTakeTime = "20260101";
    // Left at its defaults: the numbers come out as 0 and the unset date as null, not as an empty
    // string.
    auto never = std::make_shared<TributeStage>();
    EXPECT_EQ(TributeStage::listJson({taken, never}),
              R"([{"TributeIndex":99010101,"TributeClearCount":2,"TributeClearTime":75,"TributeClearStar":3,)"
              R"("LastTakeTime":"20260101","tributeIndex":99010101,"tributeClearCount":2,"tributeClearTime":75,)"
              R"("tributeClearStar":3,"lastTakeTime":"20260101"},)"
              R"({"TributeIndex":0,"TributeClearCount":0,"TributeClearTime":0,"TributeClearStar":0,"LastTakeTime":null,)"
              R"("tributeIndex":0,"tributeClearCount":0,"tributeClearTime":0,"tributeClearStar":0,"lastTakeTime":null}])");
}
