#pragma once
// The library's boss entrance: a staged set (the boss model, its own camera and an effect
// object) moved far outside the battlefield plays once at its authored pace while the rest of the
// game runs `speed` times slower; 0.3 s of real time before the boss clip ends the time scale goes
// back to 1, whatever it was before, and the set removes itself.
#include "engine/Component.h"

namespace models::bremto {

class BossAppear : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BossAppear>& t);
    static constexpr float kEarlyEnd = 0.3f;

    void start() override;
    void onDestroy() override;

    engine::Routine appear();

    engine::Ref<engine::GameObject> charGO;
    engine::Ref<engine::GameObject> cameraGO;
    engine::Ref<engine::GameObject> appearGO;
    float speed = 1;
};

}  // namespace models::bremto
