#pragma once
// The HUD's full-screen fade "UI Root/BattleUI/endFilter" (a window, so every close-all hides it).
// `setFilter` (each round's set-up) shows it black and, 1 s of game time later, fades it out;
// `end` (the heroes running off) shows it and, 1 s later, fades it to black, where it stays. Each
// acts only while the filter is hidden. The fades take 1.1 s of wall clock at any time scale.
#include "shell/UIBase.h"

namespace engine::ui {
class Sprite;
}

namespace battle_hud {

class EndFilter : public shell::UIBase {
public:
    static void describe(engine::TypeInfo<EndFilter>& t);

    static constexpr const char* kPath = "UI Root/BattleUI/endFilter";
    static constexpr double kDelay = 1.0;
    static constexpr double kFadeSeconds = 1.1;

    // The cached filter, else the one at `kPath` below "GameScene" (none without it).
    static EndFilter* My();
    static engine::Ref<EndFilter> my;

    void onDisable() override;
    void onDestroy() override;

    void setFilter();
    void end();
    // The fade from black ("startFilter") and to black ("endTween").
    void startFilter();
    void endTween();
    void setLogoAlpah(float alpha);
    // Hides the filter (the end of the fade from black).
    void startEnd();

    engine::Ref<engine::ui::Sprite> mySprite;

private:
    engine::ui::Sprite* sprite();
    void fade(float from, float to, const char* whenDone);
};

}  // namespace battle_hud
