#pragma once
// The logo panel "UI Root/Logo" of "GameScene". Activating it plays the logo: both sprites fade
// in over 1.2 s of wall clock, stay until 3.1 s of game time after the start, fade out over 1.2 s
// of wall clock, and 1.7 s of game time after the fade-out began the panel hides itself and
// `isLogoEnd` turns true.
#include "engine/Component.h"

namespace engine::ui {
class Sprite;
}

namespace shell {

class Logo : public engine::Behaviour {
public:
    static constexpr double kFadeSeconds = 1.2;
    static constexpr double kShowSeconds = 3.1;
    static constexpr double kAfterFadeOutSeconds = 1.7;

    static void describe(engine::TypeInfo<Logo>& t);
    // False while the logo plays, true once it has ended.
    static bool isLogoEnd;

    void onEnable() override;
    // Alpha (0 to 1) of both sprites.
    void setLogoAlpah(float value);

    engine::Ref<engine::ui::Sprite> logoSprite;
    engine::Ref<engine::ui::Sprite> logoBSprite;

private:
    engine::Routine logoRoutine();
    void fade(float from, float to);
    engine::ui::Sprite* childSprite(const char* name) const;
};

}  // namespace shell
