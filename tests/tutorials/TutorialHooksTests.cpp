// The hooks through which the lower screens ask the tutorials: none installed answers "no",
// the tutorials' registration installs answers that follow their own statics.
#include "battle/TutorialLink.h"
#include "engine/TestLoop.h"
#include "shell/TutorialState.h"
#include "tutorials/BattleTutorialControll.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "tutorials/Module.h"

#include <gtest/gtest.h>

namespace tests {

namespace {

struct TutorialFlags {
    TutorialFlags() { set(true); }
    ~TutorialFlags() {
        set(false);
        tutorials::registerTypes();  // puts the installed hooks back for the other tests
    }
    static void set(bool on) {
        tutorials::BattleTutorialControll::isBattleTutorial = on;
        tutorials::CharRoomTutorialControll::isCharRoomTutorial = on;
    }
};

}  // namespace

TEST(TutorialHooks, WithNoneInstalledEveryAnswerIsNoEvenWhileTheTutorialsRun) {
    TutorialFlags running;
    battle::TutorialLink::setCurrent(nullptr);
    shell::TutorialState::install(nullptr, nullptr);
    EXPECT_FALSE(battle::TutorialLink::guided());
    EXPECT_EQ(battle::TutorialLink::guidedStep(), -1);
    battle::TutorialLink::tell(battle::GuidedEvent::battleEnd);  // goes nowhere
    EXPECT_FALSE(shell::TutorialState::anyRunning());
    EXPECT_FALSE(shell::TutorialState::charRoomTutorial());
}

TEST(TutorialHooks, TheTutorialsRegistrationInstallsAnswersFollowingTheirFlags) {
    engine::TestLoop loop;  // the manager is looked up in the running world
    TutorialFlags running;
    battle::TutorialLink::setCurrent(nullptr);
    shell::TutorialState::install(nullptr, nullptr);
    tutorials::registerTypes();
    EXPECT_TRUE(battle::TutorialLink::guided());
    EXPECT_TRUE(shell::TutorialState::charRoomTutorial());
    EXPECT_EQ(battle::TutorialLink::guidedStep(), -1);  // no controller is up
    TutorialFlags::set(false);
    EXPECT_FALSE(battle::TutorialLink::guided());
    EXPECT_FALSE(shell::TutorialState::charRoomTutorial());
    EXPECT_FALSE(shell::TutorialState::anyRunning());  // no tutorial manager is up
}

}  // namespace tests
