#pragma once
// The base of the result screen's count-up labels: the label on the same object (looked up once),
// its number counted from a start to an end value by a value tween, and the closing "pop" (the
// font size 28 to 350 and back, with "result_point"), after which the optional `effect` object
// shows. Hidden, the label hides its effect; the count-up resumes where it was when shown again.
#include "engine/Component.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace battle_hud {

class LabelUPEffect : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LabelUPEffect>& t);

    static constexpr int kSmallFont = 28;
    static constexpr int kLargeFont = 350;
    static constexpr double kGrowSeconds = 0.16;
    static constexpr double kShrinkSeconds = 0.13;

    void onDisable() override;
    void onDestroy() override;

    // The label on this object, cached after the first look-up (none without one).
    engine::ui::Label* Label();
    void labelSize(float size);
    // The text: the number in decimal (the time label writes it as a time).
    virtual void labelSet(int n);
    // A value tween from `from` to `to` over `seconds` passes every value to `labelSet` (as a whole
    // number) and, when `completion` is given, calls that method by name at the end.
    void labelNumUpEffect(int from, int to, double seconds, const std::string& completion = "");
    void labelNumscaleTween();
    void labelNumscaleDown();
    void labelEffectOn();

    // Shown when the pop ends; set in the scene, may be none.
    engine::Ref<engine::GameObject> effect;

private:
    // The count-up's step: the tween's value, cut to a whole number.
    void countStep(float value);
    void sizeTween(float from, float to, double seconds, const char* then);
    engine::Ref<engine::ui::Label> mLabel;
};

}  // namespace battle_hud
