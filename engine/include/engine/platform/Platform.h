#pragma once
// Small stand-ins for the device: opening a link, the busy indicator, full-screen video, the
// clipboard, the device language and quitting. Each logs what it does; tests replace the whole object with
// Platform::install.
#include "engine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace engine::platform {

// A full-screen video: it lasts the length its content gives, or until a tap skips it.
class VideoPlayback : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    const std::string& name() const { return name_; }
    double length() const { return length_; }
    bool skipped() const { return skipped_; }

private:
    friend class Platform;
    std::string name_;
    double length_ = 0;
    double started_ = 0;
    bool skippable_ = false;
    bool skipped_ = false;
    bool done_ = false;
};

// How the device reaches the network: not at all, only through the carrier's data network, or
// through a local area network.
enum class Reachability { NotReachable = 0, CarrierData = 1, LocalArea = 2 };

// How the busy indicator looks while it runs.
enum class BusyStyle { Large, Small };

class Platform {
public:
    // Language codes of the device's list that the game tells apart; every other code counts as
    // English.
    static constexpr int kChinese = 6;
    static constexpr int kEnglish = 10;
    static constexpr int kJapanese = 22;
    static constexpr int kKorean = 23;

    virtual ~Platform() = default;
    // The platform of the running program (made on first use); tests install their own.
    static Platform& current();
    static void install(std::unique_ptr<Platform> p);

    // Only http and https links are opened, and only when MORVANE_OPEN_URLS=1 is set; every
    // call is logged and recorded.
    virtual void openURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return urls_; }

    virtual void setBusy(bool on);
    bool busy() const { return busy_; }
    void setBusyStyle(BusyStyle style) { busyStyle_ = style; }
    BusyStyle busyStyle() const { return busyStyle_; }

    // The device's language code: the one set with setSystemLanguage (the --language flag),
    // else the one the environment's LANG names (see languageFromLocale), read at each call.
    virtual int systemLanguage() const;
    void setSystemLanguage(std::optional<int> code) { language_ = code; }
    // "ko..." 23, "ja..." 22, "zh..." 6, anything else (also empty, "C", "POSIX") 10.
    static int languageFromLocale(std::string_view locale);

    // Video lengths come from the text asset "Video/<name>" ({"length": seconds}); a video
    // without one is logged and ends at once. The app is paused while a video plays: the world's
    // applicationPause(true) when it starts, (false) when it ends or is skipped.
    virtual std::shared_ptr<VideoPlayback> playVideo(World& w, const std::string& name, bool skippable);
    // Advances running videos: called once a frame by the world's input phase.
    void tickVideos(World& w);

    // The clipboard: the window's when there is one, else a value (MORVANE_CLIPBOARD at start).
    virtual std::string clipboard();
    virtual void setClipboard(const std::string& text);

    virtual void quit(World& w);

    // Whether the app keeps running while it is in the background (on at start); each change is
    // logged.
    virtual void setRunInBackground(bool on);
    bool runInBackground() const { return runInBackground_; }
    // The screen never dims or sleeps while on (off at start); logged at each change.
    virtual void setScreenNeverSleeps(bool on);
    bool screenNeverSleeps() const { return screenNeverSleeps_; }

    // The program never runs inside an editor or a web player.
    virtual bool isEditor() const { return false; }
    virtual bool isWebPlayer() const { return false; }
    // The engine never runs as a professional edition.
    virtual bool isProfessionalEdition() const { return false; }
    // The one set with setReachability, else MORVANE_REACHABILITY ("none", "carrier" or "lan",
    // read at each call); a local area network when neither says otherwise.
    virtual Reachability reachability() const;
    void setReachability(std::optional<Reachability> r) { reachability_ = r; }
    // A scene switch has been asked for and not yet made.
    static bool isLoadingLevel(const World& w);
    // A scene of that name can be loaded (its file exists); false for an empty name.
    static bool canStreamedLevelBeLoaded(const World& w, const std::string& name);

private:
    std::vector<std::string> urls_;
    bool busy_ = false;
    bool runInBackground_ = true;
    bool screenNeverSleeps_ = false;
    BusyStyle busyStyle_ = BusyStyle::Large;
    std::optional<int> language_;
    std::optional<Reachability> reachability_;
    bool clipboardRead_ = false;
    std::string clipboard_;
    std::vector<std::shared_ptr<VideoPlayback>> videos_;
    World* hookedWorld_ = nullptr;
};

}  // namespace engine::platform
