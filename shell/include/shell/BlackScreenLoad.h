#pragma once
// The black loading screen on "GameScene/SingletonObject/BlackScreen": the usual way a screen
// changes scene. `levelLoad` shows a loading tip, starts the busy indicator (small style),
// enables the black camera (the black panel on the same object shows exactly while that camera
// is enabled), loads the scene through `LevelLoader`, and one frame later stops the indicator
// and disables the camera again. While the camera is on, the spinner "NotSprite/NotSprite1"
// steps through "Duguri_01".."Duguri_03" every 0.2 s of game time.
//
// Tips are the rows of sheet "tootip2", in the column of the current language ("loadingtooltip"
// Korean, "loadingtooltipjpn" Japanese, "loadingtooltipeng" every other language). A tip is
// drawn at random and never the same as the last one; with a single tip that one shows every
// time, and with none the tip label is left empty. A second draw within 0.3 s of the last one
// keeps the texts.
#include "engine/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Camera;
}
namespace engine::ui {
class Panel;
class Sprite;
}  // namespace engine::ui

namespace shell {

class BlackScreenLoad : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BlackScreenLoad>& t);

    static constexpr const char* kPath = "SingletonObject/BlackScreen";
    // Tips change at most once in this many 100-ns ticks (0.3 s).
    static constexpr int64_t kTipHoldTicks = 3'000'000;
    static constexpr double kSpinnerSeconds = 0.2;

    // The cached instance, else the one on "SingletonObject/BlackScreen" of the root "GameScene".
    static BlackScreenLoad* My();
    static engine::Ref<BlackScreenLoad> my;

    // The usual scene change: a new tip, then `levelLoadStart`. Without the black screen the
    // scene still loads (a logged content error).
    static void levelLoad(const std::string& name);
    void levelLoadStart(const std::string& name);
    // Picks and shows a new tip (`name` is not used).
    void startLabelSet(const std::string& name);

    // The "tootip2" column for a language code.
    static std::string_view tipColumn(int language);
    // Tip number for a draw v in [0, 1] among n tips (n > 0): v * 100000 in single precision,
    // truncated, modulo n.
    static int tipIndex(float v, int n);

    void lateUpdate() override;

    engine::Ref<engine::Camera> blackCamera;
    engine::Ref<engine::ui::Sprite> sprite1;
    int rr = -1;          // the last tip shown
    int64_t time = -1;    // local clock ticks of the last tip change
    int i = 1;            // spinner frame, 1 to 3

private:
    engine::Routine levelLoading(std::string name);
    engine::Routine Ani();
    engine::Camera* camera();
    void setBlack(bool on);
    // The black panel follows the camera.
    void followCamera();
    void setLabel(const char* path, const std::string& text) const;
};

}  // namespace shell
