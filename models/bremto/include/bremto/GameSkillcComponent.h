#pragma once
// The library's skill cut-in controller, on a skill's own object: from `skillStart` on it polls
// its parameters every frame and applies them to the game and the registered shake camera: the
// time scale (`gameSpeed` within 0.1 to 1, so it slows the game and never speeds it up), a zoom
// (`orthographicSize` within 4 to 19.5; 6 means none and ends a running zoom at exactly 6), a shake
// (`shakePower` above 0) and the focus anchors (0 leaves an anchor as it is). One skill owns the
// effects at a time (`isSkillStart`); the owner of `skillFoucsGO` owns the dark backdrop.
#include "engine/Component.h"

namespace models::bremto {

class GameSkillcComponent : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<GameSkillcComponent>& t);
    static float tempSpeed;
    static bool isSkillStart;
    static engine::Ref<engine::GameObject> skillFoucsGO;

    void start() override;
    void onDestroy() override;

    void skillStart();
    void fillterOn();
    void fillterOff();
    void skillEndCameraReturnPoovrint();
    // Resets the parameters, stops the polling and the camera's shake and releases the effects;
    // the time scale and the camera's size stay as last applied.
    void skillEnd();

    engine::Routine skillParamChack();
    // One frame's application of the parameters.
    void applyParameters();

    float gameSpeed = 1;
    float shakePower = 0;
    float orthographicSize = 6;
    bool isZoomSize = false;
    bool isShake = false;
    bool skillTest = false;
    float cameraPosX = 0;
    float cameraPosY = 0;

private:
    bool ownsFilter() const;
};

}  // namespace models::bremto
