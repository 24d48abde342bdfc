/*
 * Answers what the engine asks of the device it runs on: links, videos, clipboard, network state,
 * language and a few switches. A single instance sits in a slot that current fills on first use
 * and install can replace. Most calls answer at once, but a video lasts: playVideo pauses the app
 * and hooks the world's input phase, and tickVideos later ends the video and resumes the app. Some
 * answers fall back to environment variables when nothing has been set in code.
 */
#include "engine/platform/Platform.h"

#include "engine/ContentReader.h"
#include "engine/HookOrder.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Describe.h"
#include "engine/Json.h"

#include "../draw/SdlLibrary.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace engine::platform {

namespace {
// A static inside the function is built on the first call, so code running during static
// initialisation can use it too.
std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> p;
    return p;
}

bool isWebLink(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    for (unsigned char ch : url)
        if (ch < 0x21 || ch == 0x7F) return false;  // no spaces or control characters
    return true;
}
}  // namespace

Platform& Platform::current() {
    if (!slot()) slot() = std::make_unique<Platform>();
    return *slot();
}

// Destroys the previous instance, so a reference obtained earlier from current() must not be kept
// across this call. Installing null makes the next current() build a default one.
void Platform::install(std::unique_ptr<Platform> p) { slot() = std::move(p); }

void Platform::openURL(const std::string& url) {
    // Recorded before any check, so urls_ also holds links that are refused or not launched.
    urls_.push_back(url);
    if (!isWebLink(url)) {
        ELOG_ERROR("open link refused (not an http or https link): {}", url);
        return;
    }
    const char* allow = std::getenv("MORVANE_OPEN_URLS");
    if (!allow || std::string(allow) != "1") {
        ELOG_INFO("open link {} (not launched; set MORVANE_OPEN_URLS=1 to open links)", url);
        return;
    }
    // The link is one argument of the browser launcher; no shell sees it.
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, so any nonzero result means that no process
    // was started.
    if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) {
        ELOG_ERROR("could not start the browser for {}", url);
        return;
    }
    ELOG_INFO("open link {}", url);
}

void Platform::setBusy(bool on) {
    if (busy_ != on)
        ELOG_INFO("busy indicator {}{}", on ? "on" : "off",
                  on ? (busyStyle_ == BusyStyle::Small ? " (small)" : " (large)") : "");
    busy_ = on;
}

// A language set in code wins over LANG; with neither, the empty locale gives English.
int Platform::systemLanguage() const {
    if (language_) return *language_;
    const char* lang = std::getenv("LANG");
    return languageFromLocale(lang ? lang : "");
}

// "ko_KR.UTF-8" is cut at the underscore to "ko" and gives Korean. Without a separator the whole
// text is the code, so "C" matches nothing and gives English.
int Platform::languageFromLocale(std::string_view locale) {
    // The language part ends where the territory, the encoding or the modifier begins.
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower;
    for (char ch : code) lower += char(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    if (lower == "ko") return kKorean;
    if (lower == "ja") return kJapanese;
    if (lower == "zh") return kChinese;
    return kEnglish;
}

// Nothing is decoded here: the returned handle carries a start time and a length, and tickVideos
// sets its flags. A missing or faulty description still yields a handle, whose length_ keeps its
// default.
std::shared_ptr<VideoPlayback> Platform::playVideo(World& w, const std::string& name, bool skippable) {
    auto v = std::make_shared<VideoPlayback>();
    v->name_ = name;
    v->skippable_ = skippable;
    v->started_ = w.clock().unscaledTime();
    auto asset = w.resources().loadText("Video/" + name);
    if (asset) {
        LoadContext ctx;
        ctx.file = "video description Video/" + name;
        if (auto doc = ContentReader::parse(asset->text, ctx)) {
            ContentReader r(*doc, ctx);
            if (!r.valid()) ctx.error("a video description is {\"length\": seconds}");
            else if (auto len = r.get<double>("length"); len && *len >= 0) v->length_ = *len;
            else if (!r.has("length")) r.error("length", "a video description needs a length");
            r.finish();
        }
        w.addContentErrors(ctx.errors);
    } else {
        ELOG_ERROR("video '{}' has no description (Video/{}); it ends at once", name, name);
    }
    ELOG_INFO("video '{}' plays for {:.2f} s{}", name, v->length_, skippable ? ", skippable" : "");
    // One hook per world serves all its videos. Shutdown forgets the world, so a later one that
    // happens to get the same address is hooked again.
    if (hookedWorld_ != &w) {
        hookedWorld_ = &w;
        w.addHook(Phase::Input, hookOrder::kVideos, [this, &w] { tickVideos(w); });
        w.shutdownEvent().add([this] {
            hookedWorld_ = nullptr;
            videos_.clear();
        });
    }
    videos_.push_back(v);
    // Each video adds one pause, and tickVideos gives one resume for each that ends, so two
    // overlapping videos make two of both.
    w.applicationPause(true);
    return v;
}

// A video started at 10.0 with length 2.5 ends on the first tick at 12.5 or later; the 1e-9
// absorbs rounding in the sum.
void Platform::tickVideos(World& w) {
    bool tapped = false;
    for (auto& t : w.input().touches())
        if (t.phase == Touch::Phase::Began) tapped = true;
    double now = w.clock().unscaledTime();
    for (auto& v : videos_) {
        if (v->done_) continue;
        // The strict comparison keeps a tap from skipping a video that started at this same clock
        // time. One tap skips all the skippable videos that are playing.
        if (v->skippable_ && tapped && now > v->started_) {
            v->skipped_ = true;
            v->done_ = true;
            ELOG_INFO("video '{}' skipped", v->name_);
        } else if (now + 1e-9 >= v->started_ + v->length_) {
            v->done_ = true;
            ELOG_INFO("video '{}' ended", v->name_);
        }
    }
    std::vector<std::shared_ptr<VideoPlayback>> ended;
    for (auto& v : videos_)
        if (v->done_) ended.push_back(v);
    std::erase_if(videos_, [](const auto& v) { return v->done_; });
    // The app comes back once per video, after the list is settled (a resume may start another).
    for (size_t i = 0; i < ended.size(); ++i) w.applicationPause(false);
}

void Platform::setScreenNeverSleeps(bool on) {
    if (screenNeverSleeps_ != on) ELOG_INFO("screen never sleeps {}", on ? "on" : "off");
    screenNeverSleeps_ = on;
}

void Platform::setRunInBackground(bool on) {
    if (runInBackground_ != on) ELOG_INFO("run in background {}", on ? "on" : "off");
    runInBackground_ = on;
}

// Uses the system clipboard once SDL video is running, and otherwise a string held in this object.
std::string Platform::clipboard() {
    if (draw::SdlLibrary::ifOpen() && draw::sdl().SDL_WasInit(SDL_INIT_VIDEO)) {
        char* t = draw::sdl().SDL_GetClipboardText();
        std::string s = t ? t : "";
        // SDL hands over ownership of the text, so it is copied first and then released with SDL's
        // own free.
        draw::sdl().SDL_free(t);
        return s;
    }
    // The variable seeds the text once, on the first read that gets here.
    if (!clipboardRead_) {
        clipboardRead_ = true;
        if (const char* env = std::getenv("MORVANE_CLIPBOARD")) clipboard_ = env;
    }
    return clipboard_;
}

void Platform::setClipboard(const std::string& text) {
    // Marks the seed as used up, so a later read cannot replace this text with the environment's.
    clipboardRead_ = true;
    clipboard_ = text;
    if (draw::SdlLibrary::ifOpen() && draw::sdl().SDL_WasInit(SDL_INIT_VIDEO))
        draw::sdl().SDL_SetClipboardText(text.c_str());
}

void Platform::quit(World& w) {
    ELOG_INFO("quit requested");
    w.requestQuit();
}

// A value set in code comes first. An unset variable, or one other than "none" and "carrier",
// counts as a local network.
Reachability Platform::reachability() const {
    if (reachability_) return *reachability_;
    const char* env = std::getenv("MORVANE_REACHABILITY");
    std::string_view v = env ? env : "";
    if (v == "none") return Reachability::NotReachable;
    if (v == "carrier") return Reachability::CarrierData;
    return Reachability::LocalArea;
}

bool Platform::isLoadingLevel(const World& w) { return w.sceneChangePending(); }

bool Platform::canStreamedLevelBeLoaded(const World& w, const std::string& name) {
    return !name.empty() && w.sceneExists(name);
}

}  // namespace engine::platform
