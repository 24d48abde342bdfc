#pragma once
// A looping marquee on local positions: from (0, 0, 0) it waits 3 s, slides to (-scrollSizeX, 0,
// 0) over `time` seconds, jumps to (scrollSizeX, 0, 0), slides back to zero over `time` and
// starts over. Enabling restarts from zero; disabling stops every tween on its object.
#include "engine/Component.h"

namespace shell {

class AutoScrollView : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 3;

    static void describe(engine::TypeInfo<AutoScrollView>& t);
    void onEnable() override;
    void onDisable() override;

    // The legs, chained by the tweens' completion calls.
    void leg1();
    void leg2();
    void leg3();

    float scrollSizeX = 0;
    float time = 0;

private:
    void moveTo(float x, double seconds, double delay, const char* next);
};

}  // namespace shell
