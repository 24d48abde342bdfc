#pragma once
// Scripted input: a small text file of timed steps that a headless run plays exactly, frame by
// frame (the window plays it too). One step a line, '#' starts a comment:
//
//   wait 30            wait 30 frames
//   wait 1.5s          wait 1.5 s of unscaled time
//   tap UI Root/Start  tap the centre of an object, by scene path
//   tap 568,320        tap a screen point (pixels, origin bottom left)
//   press 10,10        press pointer 0 / move 20,10 / release 20,10
//   drag 10,10 200,10 12   press, move over 12 frames (default 10), release
//   key return         press a key, release it in the next frame
//   back               the back key
//   type TEXT          type TEXT (the rest of the line, UTF-8) into the selected input field
//   scroll -1          the scroll axis
//   screenshot [FILE] [1/N]  a screenshot at the end of this frame (default shots/script-N.png),
//                      shrunk N times (2 to 8) when the last word is 1/N
//   waitfor PATH [S]   wait until an active object is at PATH (at most S s, default 30)
//   waitscene NAME [S] wait until NAME is the active scene (at most S s, default 30)
//   pause              the app goes to the background (World::applicationPause(true))
//   resume             the app comes back (World::applicationPause(false))
//   quit               ends the run
//   include FILE       the steps of another script, in place (FILE relative to this one's folder)
//
// Includes go at most 8 deep, and a script with its includes expanded runs to at most a million
// lines (blank, comment and bad ones too, so at most a million steps) and includes at most a
// thousand files (counting each time a file is included): past
// either the script is refused as a whole, with one line naming it.
//
// Both waits count unscaled time; a wait that runs out is logged, marks the script failed and
// ends the run.
#include "engine/Math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}

namespace engine::input {

class InputScript {
public:
    struct Step {
        enum class Kind { WaitFrames, WaitSeconds, WaitFor, WaitScene, TapObject, TapPoint, Press, Move, Release, Drag, Key, Type, Scroll, Screenshot, Pause, Resume, Quit };
        Kind kind;
        int line = 0;
        int source = 0;  // the script file the step comes from (0: the one loaded)
        int frames = 0;
        double seconds = 0;
        std::string text;  // object path, key name or file
        Vec2 a, b;
        float amount = 0;
        int shrink = 1;  // a screenshot's shrink factor
    };

    // False (with the line and the reason logged) when the script cannot be read.
    bool load(const std::filesystem::path& file);
    bool parse(const std::string& text, const std::string& name = "<script>");
    const std::vector<Step>& steps() const { return steps_; }
    bool finished() const {
        return next_ >= steps_.size() && dragLeft_ == 0 && waitFrames_ == 0 && !waitingSeconds_ && !condition_ &&
               keyToRelease_.empty();
    }
    // A waitfor or waitscene ran out of time (the run should end with a failure).
    bool failed() const { return failed_; }
    static constexpr double kDefaultWaitLimit = 30;
    static constexpr int kMaxIncludeDepth = 8;
    static constexpr size_t kMaxLines = 1000000;
    static constexpr int kMaxIncludedFiles = 1000;

    // Feeds the steps due before the coming frame into the world's input.
    void beforeFrame(World& w);

    // Ways to find an object's screen point (the UI and the world cameras add theirs).
    using Locator = std::function<std::optional<Vec2>(GameObject&)>;
    static void addLocator(Locator l);
    static std::optional<Vec2> locate(GameObject& g);


private:
    bool parseText(const std::string& text, const std::string& name, const std::filesystem::path& folder, int depth);
    bool parseLine(const std::string& line, int number, int source, const std::filesystem::path& folder, int depth);
    bool include(const std::string& file, const std::filesystem::path& folder, int depth);
    // Past a cap: logs the one line that refuses the whole script and stops all reading.
    bool refuse(const std::string& what, const std::string& file, int line);
    // "12", or "12 of road/first-run.input" for a step of an included script.
    std::string where(const Step& s) const;
    // True when the waiting step's condition holds (the wait ends); false while it waits or after
    // it ran out.
    bool conditionHolds(World& w);
    std::vector<Step> steps_;
    std::vector<std::string> sources_;  // script names by Step::source
    int includedFiles_ = 0;
    size_t linesRead_ = 0;
    bool refused_ = false;  // a cap was passed: nothing more is read
    size_t next_ = 0;
    int waitFrames_ = 0;
    bool waitingSeconds_ = false;
    double waitUntil_ = 0;
    const Step* condition_ = nullptr;  // the waitfor or waitscene step being waited on
    double conditionLimit_ = 0;
    bool failed_ = false;
    int dragLeft_ = 0, dragTotal_ = 0;
    Vec2 dragFrom_, dragTo_;
    int shots_ = 0;
    std::string keyToRelease_;
};

// The content check: every "*.input" file under the content root loads; the scripts that do not.
int checkInputScripts(World& w);

}  // namespace engine::input
