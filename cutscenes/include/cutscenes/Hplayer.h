#pragma once
// The opening-movie step of the first play. The object named "Ovrin Morvane Movie1.mp4" asks
// whether the player wants to watch the opening video (Yes opens the video's link in the browser
// and remembers the answer for this run); any other `Hplayer` plays its movie full screen when the
// player said Yes, and otherwise ends the step at once. Either way the step ends through the
// tutorial manager, and the app does not run in the background while the step is on.
#include "engine/Component.h"

#include <string>

namespace cutscenes {

class Hplayer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Hplayer>& t);

    static constexpr const char* kPromptName = "Ovrin Morvane Movie1.mp4";
    static constexpr const char* kPromptText = "오프닝 동영상을 보시겠습니까?";
    // The settings key of the opening video's link, and the link without it.
    static constexpr const char* kVideoUrlKey = "openingVideoUrl";
    static constexpr const char* kDefaultVideoUrl = "https://morvane.example.com/opening-video";

    std::string videoName;
    bool isMoPlayer = false;
    bool isOk = false;
    engine::Ref<engine::GameObject> popup;
    // The player answered Yes in this run of the app.
    static inline bool isPlay = false;

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    void ask();
    static void endStep();
};

}  // namespace cutscenes
