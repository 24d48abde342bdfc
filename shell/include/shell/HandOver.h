#pragma once
// How the shell's start-up reaches the tutorials and the story, which are built on the shell and
// so cannot be linked by it: their libraries install these functions when they register. Without
// them each call is logged; the next tutorial then reads "end" (home), and nothing else happens.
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

    static void installTutorials(NextTutorial next, EndTutorial end);
    static void installStory(OpenStory open);

    static std::string nextTutorial();
    static void endTutorial();
    static void openStory(const std::string& scene);
};

}  // namespace shell
