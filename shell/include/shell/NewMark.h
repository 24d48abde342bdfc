#pragma once
// The blinking "new" mark: while shown its object fades to alpha 0.2 over 0.8 s, holds 0.4 s,
// fades back to 1 over 0.8 s and holds 0.4 s, a cycle of 2.4 s. Enabling it again starts with the
// fade down from whatever alpha the mark has.
#include "engine/Component.h"

namespace shell {

class NewMark : public engine::Behaviour {
public:
    static constexpr float kLowAlpha = 0.2f;
    static constexpr double kFadeSeconds = 0.8;
    static constexpr double kStepSeconds = 1.2;  // a fade and its hold

    static void describe(engine::TypeInfo<NewMark>& t);
    void onEnable() override;

private:
    engine::Routine TextFadeOut();
    engine::Routine TextFadeIn();
    void fade(float alpha);
};

}  // namespace shell
