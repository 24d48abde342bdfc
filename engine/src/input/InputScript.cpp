/*
 * Reads a text script of input steps and plays it against a world. Parsing turns each line into a
 * step, pulling included files into the same list, so playing knows nothing of files except for
 * its messages. beforeFrame is then called once a frame: it finishes whatever is under way (a held
 * key, a drag, a wait) and only then takes new steps, until one of them ends the frame. Objects to
 * tap are turned into points by locators that other code registers.
 */
#include "engine/input/InputScript.h"

#include "engine/ContentChecks.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"
#include "engine/Text.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace engine::input {

namespace {
// Built at its first use, so a locator can be added while other globals are still being set up.
std::vector<InputScript::Locator>& locators() {
    static std::vector<InputScript::Locator> l;
    return l;
}

bool parsePoint(const std::string& s, Vec2& out) {
    float x, y;
    char extra;
    // The extra character catches anything after the second number: 3,4 reads two values and
    // passes, 3,4x reads three and fails. Infinities and NaN are turned down too.
    if (std::sscanf(s.c_str(), "%f,%f%c", &x, &y, &extra) != 2 || !std::isfinite(x) || !std::isfinite(y)) return false;
    out = {x, y};
    return true;
}

// A whole number of frames, 0 to 10^9, and nothing after it.
bool parseCount(const std::string& s, int& out) {
    const std::optional<int> v = text::parseInt(s);
    if (!v || *v < 0 || *v > 1000000000) return false;
    out = *v;
    return true;
}

// "PATH [SECONDS]": the last word is the limit when it is a number of seconds ("12" or "12s").
bool splitLimit(const std::string& rest, std::string& subject, double& limit) {
    subject = rest;
    limit = InputScript::kDefaultWaitLimit;
    // For "Door 12s" the last word loses its s, reads as 12 and leaves "Door" as the subject. A
    // path that ends in a number is read the same way, so "Room 2" means Room with a limit of 2
    // seconds. A single word is the subject even if it is a number.
    size_t space = rest.find_last_of(' ');
    if (space == std::string::npos) return !rest.empty();
    std::string last = rest.substr(space + 1);
    if (!last.empty() && last.back() == 's') last.pop_back();
    char* end = nullptr;
    double v = std::strtod(last.c_str(), &end);
    if (last.empty() || *end != 0) return true;  // part of the path
    if (!std::isfinite(v) || v < 0) return false;
    limit = v;
    subject = rest.substr(0, rest.find_last_not_of(' ', space) + 1);
    return !subject.empty();
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

// Input scripts kept with the content: every "*.input" file under the content root.
int checkInputScripts(World& w) {
    namespace fs = std::filesystem;
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(w.contentRoot(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".input") found.push_back(it->path());
    // Directory order differs between systems; sorting keeps the error messages in the same order
    // everywhere.
    std::sort(found.begin(), found.end());
    int errors = 0;
    for (auto& f : found) {
        InputScript s;
        // Counts files that fail, not bad lines. Each file is parsed as a script of its own, even
        // if others include it, with its includes read again.
        if (!s.load(f)) ++errors;
    }
    return errors;
}

// Locators are asked in the order they were added, and the first one with an answer decides.
void InputScript::addLocator(Locator l) { locators().push_back(std::move(l)); }


std::optional<Vec2> InputScript::locate(GameObject& g) {
    for (auto& l : locators())
        if (auto p = l(g)) return p;
    return std::nullopt;
}

bool InputScript::load(const std::filesystem::path& file) {
    auto text = files::read(file);
    if (!text) {
        ELOG_ERROR("input script {} cannot be read", file.string());
        return false;
    }
    return parse(*text, file.string());
}

// Returns false if any line was bad, but the good steps stay in the list and can still be played.
// Only a refused script loses them all. The name also gives the folder that includes are looked up
// from.
bool InputScript::parse(const std::string& text, const std::string& name) {
    steps_.clear();
    // Entry 0 becomes the main script; steps keep an index into this list, which stays valid while
    // includes make it grow.
    sources_.clear();
    next_ = 0;
    // This points into the steps, so it must not outlive the list cleared above.
    condition_ = nullptr;
    failed_ = false;
    includedFiles_ = 0;
    linesRead_ = 0;
    refused_ = false;
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    const bool ok = parseText(text, name, folder, 0);
    if (refused_) steps_.clear();  // a refused script plays nothing
    return ok;
}

// Reads one file's lines and is called again by include for nested ones, so steps land in the
// order they will play. A bad line does not stop the reading, so one run reports all of them; a
// refusal ends the loop at every level.
bool InputScript::parseText(const std::string& text, const std::string& name, const std::filesystem::path& folder, int depth) {
    sources_.push_back(name);
    const int source = int(sources_.size()) - 1;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (!refused_ && std::getline(in, line)) {
        ++number;
        // Every line read counts, blank, comment and bad ones too: they cost the reading as much.
        if (++linesRead_ > kMaxLines) {
            refuse("with its includes it runs to more than " + std::to_string(kMaxLines) + " lines", name, number);
            break;
        }
        // A # starts a comment wherever it stands, even inside the text of a type step.
        if (auto hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        if (!parseLine(line, number, source, folder, depth)) ok = false;
    }
    return ok && !refused_;
}

// Gives up on the whole script, unlike a bad line. Only the first call logs, and the message names
// the main script as well as the place reached.
bool InputScript::refuse(const std::string& what, const std::string& file, int line) {
    if (!refused_)
        ELOG_ERROR("input script {} is refused: {} (reached at line {} of {})", sources_.front(), what, line, file);
    refused_ = true;
    return false;
}

// Paths are relative to the folder of the file that holds the include, not to the main script.
// Going too deep or failing to read counts as a bad line, and the rest of the script is still
// parsed.
bool InputScript::include(const std::string& file, const std::filesystem::path& folder, int depth) {
    const std::filesystem::path path = folder / file;
    if (depth >= kMaxIncludeDepth) {
        ELOG_ERROR("input script {}: included more than {} deep (does it include itself?)", path.string(),
                   kMaxIncludeDepth);
        return false;
    }
    // A device or a folder is no script (reading one might never end).
    std::error_code ec;
    auto text = std::filesystem::is_regular_file(path, ec) ? files::read(path) : std::nullopt;
    if (!text) {
        ELOG_ERROR("input script {} cannot be read", path.string());
        return false;
    }
    return parseText(*text, path.string(), path.parent_path(), depth + 1);
}

// Gives the bare line number for the main script and adds the file name for a step that came from
// an include.
std::string InputScript::where(const Step& s) const {
    std::string at = std::to_string(s.line);
    if (s.source > 0 && size_t(s.source) < sources_.size()) at += " of " + sources_[size_t(s.source)];
    return at;
}

// Turns one trimmed, non-empty line into one step, or into all the steps of an included file. The
// fields of a step mean different things by kind: seconds is a length for a wait but a limit for
// waitfor and waitscene.
bool InputScript::parseLine(const std::string& line, int number, int source, const std::filesystem::path& folder, int depth) {
    const std::string name = sources_[size_t(source)];
    std::string cmd = line.substr(0, line.find(' '));
    std::string rest = line.size() > cmd.size() ? trim(line.substr(cmd.size())) : "";
    Step s{Step::Kind::Quit};
    s.line = number;
    s.source = source;
    auto bad = [&](const char* why) {
        ELOG_ERROR("input script {} line {}: {} ({})", name, number, why, line);
        return false;
    };
    if (cmd == "wait") {
        // A trailing s picks seconds over frames: "wait 2s" waits two seconds, "wait 2" two
        // frames.
        if (!rest.empty() && rest.back() == 's') {
            s.kind = Step::Kind::WaitSeconds;
            if (std::sscanf(rest.c_str(), "%lf", &s.seconds) != 1 || !std::isfinite(s.seconds) || s.seconds < 0)
                return bad("bad number of seconds");
        } else {
            s.kind = Step::Kind::WaitFrames;
            if (!parseCount(rest, s.frames)) return bad("bad number of frames");
        }
    } else if (cmd == "waitfor" || cmd == "waitscene") {
        s.kind = cmd == "waitfor" ? Step::Kind::WaitFor : Step::Kind::WaitScene;
        if (!splitLimit(rest, s.text, s.seconds))
            return bad(cmd == "waitfor" ? "waitfor needs an object path and an optional number of seconds"
                                        : "waitscene needs a scene name and an optional number of seconds");
    } else if (cmd == "tap") {
        if (rest.empty()) return bad("tap needs a point or an object path");
        // Whatever does not read as a point is taken as an object path, so a mistyped point only
        // shows up as a missing object when the script plays.
        if (parsePoint(rest, s.a)) {
            s.kind = Step::Kind::TapPoint;
        } else {
            s.kind = Step::Kind::TapObject;
            s.text = rest;
        }
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
        s.kind = cmd == "press" ? Step::Kind::Press : cmd == "move" ? Step::Kind::Move : Step::Kind::Release;
        if (!parsePoint(rest, s.a)) return bad("needs a point x,y");
    } else if (cmd == "drag") {
        s.kind = Step::Kind::Drag;
        std::istringstream ws(rest);
        std::string p1, p2;
        int n = 10;
        ws >> p1 >> p2;
        // A failed read can leave n at 0, so the default has to be set again.
        if (!(ws >> n)) n = 10;
        if (!parsePoint(p1, s.a) || !parsePoint(p2, s.b) || n < 1) return bad("drag needs two points and an optional frame count");
        s.frames = n;
    } else if (cmd == "key") {
        if (rest.empty()) return bad("key needs a name");
        s.kind = Step::Kind::Key;
        s.text = rest;
    } else if (cmd == "type") {
        if (rest.empty()) return bad("type needs a text");
        s.kind = Step::Kind::Type;
        s.text = rest;
    } else if (cmd == "back") {
        s.kind = Step::Kind::Key;
        s.text = "escape";
    } else if (cmd == "scroll") {
        s.kind = Step::Kind::Scroll;
        if (std::sscanf(rest.c_str(), "%f", &s.amount) != 1 || !std::isfinite(s.amount)) return bad("bad scroll amount");
    } else if (cmd == "screenshot") {
        s.kind = Step::Kind::Screenshot;
        s.text = rest;
        // "shot.png 1/4" gives the file shot.png and a shrink of 4. The last word counts as a
        // shrink only if it starts with 1/, so file names may contain spaces.
        if (const size_t space = rest.rfind(' '); space != std::string::npos && rest.compare(space + 1, 2, "1/") == 0) {
            if (!parseCount(rest.substr(space + 3), s.shrink) || s.shrink < 2 || s.shrink > 8)
                return bad("a screenshot shrinks 1/2 to 1/8");
            s.text = trim(rest.substr(0, space));
        }
    } else if (cmd == "pause" || cmd == "resume") {
        if (!rest.empty()) return bad("pause and resume take nothing after them");
        s.kind = cmd == "pause" ? Step::Kind::Pause : Step::Kind::Resume;
    } else if (cmd == "quit") {
        s.kind = Step::Kind::Quit;
    } else if (cmd == "include") {
        if (rest.empty()) return bad("include needs a file");
        // The depth limit alone would not hold back a file that includes itself twice, as the
        // reads double at each level. The total is therefore capped as well, and passing it
        // refuses the script. Files that cannot be read count too.
        if (includedFiles_ >= kMaxIncludedFiles)
            return refuse("it includes more than " + std::to_string(kMaxIncludedFiles) + " files", name, number);
        ++includedFiles_;
        return include(rest, folder, depth);
    } else {
        return bad("unknown step");
    }
    steps_.push_back(s);
    return true;
}

// Must run before the frame's own work, so the frame sees the new input. Most steps return at once
// to give the game a frame to react; a screenshot, "wait 0" and a condition that already holds let
// the next step run in the same call.
void InputScript::beforeFrame(World& w) {
    Input& in = w.input();
    // Comes before the drag and wait checks, so a key is let go after one frame even when the next
    // step is a long wait.
    if (!keyToRelease_.empty()) {
        in.releaseKey(keyToRelease_);
        keyToRelease_.clear();
    }
    if (dragLeft_ > 0) {
        --dragLeft_;
        // For a drag of 10 frames the first call leaves 9, giving t = 1 - 9/10 = 0.1, and the last
        // gives exactly 1. The press took a frame of its own before that, and the release shares
        // the last move's frame.
        float t = 1.0f - float(dragLeft_) / float(dragTotal_);
        Vec2 p = dragFrom_ + (dragTo_ - dragFrom_) * t;
        in.movePointer(0, p);
        if (dragLeft_ == 0) in.releasePointer(0, dragTo_);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (waitingSeconds_) {
        // The small margin keeps rounding in the summed clock from costing one more frame.
        if (w.clock().unscaledTime() + 1e-9 < waitUntil_) return;
        waitingSeconds_ = false;
    }
    if (condition_ && !conditionHolds(w)) return;
    while (next_ < steps_.size()) {
        // The index moves on before the step runs, so a return below resumes with the following
        // step.
        const Step& s = steps_[next_++];
        switch (s.kind) {
            case Step::Kind::WaitFrames:
                // The current frame is the first one waited: "wait 3" returns now, leaves 2 for
                // the next two calls, and the fourth call goes on.
                waitFrames_ = s.frames > 0 ? s.frames - 1 : 0;
                if (s.frames > 0) return;
                break;
            case Step::Kind::WaitSeconds:
                waitingSeconds_ = true;
                waitUntil_ = w.clock().unscaledTime() + s.seconds;
                return;
            case Step::Kind::WaitFor:
            case Step::Kind::WaitScene:
                // The pointer stays good because the list of steps does not change while it plays.
                condition_ = &s;
                conditionLimit_ = w.clock().unscaledTime() + s.seconds;
                if (!conditionHolds(w)) return;
                break;
            case Step::Kind::TapPoint: in.tap(s.a); return;
            case Step::Kind::TapObject: {
                GameObject* g = w.find(s.text);
                // A missing object or one without a place is logged and uses up the frame, but the
                // script goes on.
                std::optional<Vec2> p = g ? locate(*g) : std::nullopt;
                if (!g)
                    ELOG_ERROR("input script line {}: no active object '{}' to tap", where(s), s.text);
                else if (!p)
                    ELOG_ERROR("input script line {}: '{}' has no place on the screen", where(s), s.text);
                else
                    in.tap(*p);
                return;
            }
            case Step::Kind::Press: in.pressPointer(0, s.a); return;
            case Step::Kind::Move: in.movePointer(0, s.a); return;
            case Step::Kind::Release: in.releasePointer(0, s.a); return;
            case Step::Kind::Drag:
                in.pressPointer(0, s.a);
                dragFrom_ = s.a;
                dragTo_ = s.b;
                dragTotal_ = dragLeft_ = s.frames;
                return;
            case Step::Kind::Key:
                in.pressKey(s.text);
                keyToRelease_ = s.text;  // released before the next frame: down for one frame
                return;
            case Step::Kind::Type: in.typeText(s.text); return;
            case Step::Kind::Scroll: in.scroll(s.amount); return;
            case Step::Kind::Screenshot: {
                // Unnamed shots are numbered from 1 in the order they are taken, starting with
                // shots/script-1.png.
                std::string file = s.text.empty() ? "shots/script-" + std::to_string(++shots_) + ".png" : s.text;
                if (Screenshot::available())
                    Screenshot::take(w, file, 1, s.shrink);
                else
                    ELOG_ERROR("input script line {}: no drawing to take screenshot '{}' from", where(s), file);
                break;
            }
            case Step::Kind::Pause: w.applicationPause(true); return;
            case Step::Kind::Resume: w.applicationPause(false); return;
            case Step::Kind::Quit: w.requestQuit(); return;
        }
    }
}

// Checks the pending waitfor or waitscene and clears it once met. Passing the limit ends the whole
// run, since later steps rely on what was waited for. A limit of 0 means a single check.
bool InputScript::conditionHolds(World& w) {
    const Step& s = *condition_;
    bool holds = s.kind == Step::Kind::WaitFor ? w.find(s.text) != nullptr
                                               : w.activeScene() && w.activeScene()->name() == s.text;
    if (holds) {
        condition_ = nullptr;
        return true;
    }
    // After a failure the condition stays set, so calls made before the world quits stop here and
    // neither log again nor play more steps.
    if (failed_) return false;
    if (w.clock().unscaledTime() + 1e-9 >= conditionLimit_) {
        ELOG_ERROR("input script line {}: {} '{}' not reached within {} s; the run ends", where(s),
                   s.kind == Step::Kind::WaitFor ? "object" : "scene", s.text, s.seconds);
        failed_ = true;
        next_ = steps_.size();
        w.requestQuit();
    }
    return false;
}

}  // namespace engine::input
