#pragma once
// How the shell's start-up reaches the tutorials and the story, which are built on the shell and
// so cannot be linked by it: their libraries install these functions when they register. Without
// them each call is logged; the next tutorial then reads "end" (home), and nothing else happens.
#include <functional>
#include <string>

namespace shell {

class HandOver {
public:
    // The tutorial manager's choice of the next tutorial scene ("end" when none is left), and the
    // end of the current tutorial (recorded, then the next scene opens).
    using NextTutorial = std::string (*)();
    using EndTutorial = void (*)();
    // Opens a story scene through the gauge loader.
    using OpenStory = void (*)(const std::string& scene);
    // Opens a cut-scene that runs `then` when it ends.
    using OpenCutscene = void (*)(const std::string& scene, std::function<void()> then);

    // Starts a developer's battle of that stage; false when it cannot start (logged).
    using OpenBattle = bool (*)(const std::string& stage);

    static void installTutorials(NextTutorial next, EndTutorial end);
    static void installBattle(OpenBattle open);
    // The same for a developer's launch of the stage through the stage panel and the battle HUD.
    static void installLaunch(OpenBattle open);
    static void installStory(OpenStory open);
    static void installCutscene(OpenCutscene open);
    // The loading-tip screen that opens a scene (the story's `RN_Mgr::LoadLevel`).
    static void installTipLoading(OpenStory open);

    static std::string nextTutorial();
    static void endTutorial();
    static void openStory(const std::string& scene);
    // Opens `scene` through the loading-tip screen.
    static void openThroughTips(const std::string& scene);

    // A developer's cut-scene to play where start-up would load its first scene ("" none).
    static void setStartCutscene(const std::string& scene);
    // Where start-up loads its first scene: with a start cut-scene set (once a run) it opens that
    // cut-scene with `firstScene` as its end and answers true; otherwise false.
    static bool openStartCutscene(const std::function<void()>& firstScene);

    // A developer's battle of this stage instead of the hand-over ("" none); `throughPanel` starts
    // it with the launch instead of the battle.
    static void setStartBattle(const std::string& stage, bool throughPanel = false);
    // At the hand-over: with a start battle set (once a run) it starts that battle and answers
    // true; a battle that cannot start is logged, ends the run and is remembered as failed.
    static bool openStartBattle();
    static bool startBattleFailed();
};

}  // namespace shell
