#pragma once
// The one clock every part of the game reads. Headless runs step it by a fixed frame time;
// the window steps it by measured time. Tests set and advance it directly.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Clock {
public:
    static constexpr double kDefaultFrame = 1.0 / 60.0;
    static constexpr double kFixedStep = 0.02;
    // 100-ns ticks between 0001-01-01 and 1970-01-01.
    static constexpr int64_t kTicksAt1970 = 621355968000000000LL;

    Clock();

    // Starts a new frame: frame time `dt` of unscaled time (the fixed frame time when not given).
    void beginFrame(std::optional<double> dt = std::nullopt);

    double deltaTime() const { return unscaledDelta_ * timeScale_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }
    double fixedDeltaTime() const { return kFixedStep; }
    // The scaled frame time smoothed over the last frames: each frame moves it a fifth of the way
    // to the new frame's scaled time (the first frame takes it whole).
    double smoothDeltaTime() const { return smoothDelta_; }
    // Scaled time since the current scene was loaded (markLevelLoaded, called by the world).
    double timeSinceLevelLoad() const { return time_ - levelLoadedAt_; }
    void markLevelLoaded() { levelLoadedAt_ = time_; }

    double timeScale() const { return timeScale_; }
    // Takes effect at once: deltaTime() reads the new scale for the rest of this frame too.
    void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

    // A fixed capture rate: while it is above 0 every frame lasts 1 / rate seconds, whatever
    // time the frame took or was given; 0 turns it off.
    void setCaptureFramerate(int rate) { captureFramerate_ = rate < 0 ? 0 : rate; }
    int captureFramerate() const { return captureFramerate_; }

    double frameTime() const { return frameTime_; }
    void setFrameTime(double dt) { frameTime_ = dt; }

    // Local date and time: milliseconds since 1970-01-01 00:00 of the local calendar.
    int64_t nowMillis() const;
    // 100-ns ticks since 0001-01-01 of the local calendar.
    int64_t nowTicks() const { return nowMillis() * 10000 + kTicksAt1970; }
    void setStartMillis(int64_t ms) { startMillis_ = ms; startUnscaled_ = unscaledTime_; }
    // Parses "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.mmm]]" (a trailing zone is ignored: the
    // date is the local one). Returns false on a malformed text.
    bool setStartDate(const std::string& iso);
    static std::optional<int64_t> parseIsoMillis(const std::string& iso);
    // The host's local date and time, in the same form.
    static int64_t hostLocalMillis();
    // The local date and time (same form) of the instant 1970-01-01 00:00 UTC by the host's time
    // zone rules: the zone's offset from UTC at that instant (32,400,000 at UTC+9).
    static int64_t localMillisAtUnixEpoch();

    // Test helpers: move the clock without a frame.
    void advanceUnscaled(double seconds);

private:
    double frameTime_ = kDefaultFrame;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    double smoothDelta_ = 0;
    double levelLoadedAt_ = 0;
    int64_t frameCount_ = 0;
    int captureFramerate_ = 0;
    int64_t startMillis_ = 0;
    double startUnscaled_ = 0;
};

}  // namespace engine
