#pragma once
// The narration scene "D_88020028": no actors and no bubbles. Over the opaque filter each row of
// the sheet fades in as one text on "UI Root/Narration", stays, and fades out, while the music
// "direction" plays. A tap moves on to the next text at once (after the last one it ends the
// scene); Skip ends the scene at once. Texts are shown exactly as the sheet holds them.
#include "cutscenes/Direction_Base.h"

namespace engine::ui {
class Label;
}

namespace cutscenes {

class D_88020028 : public Direction_Base {
public:
    static void describe(engine::TypeInfo<D_88020028>& t);

    static constexpr double kFadeInDelaySeconds = 1;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr double kHoldSeconds = 3.5;  // from the start of the fade in
    static constexpr double kAfterFadeOutSeconds = 2;
    static constexpr const char* kMusic = "direction";

    engine::Ref<engine::ui::Label> _TextLabel;

    void start() override;
    // Shows the next row's text, or ends the scene after the last.
    void CheckText();
    void OnTouch() override;
    void EndDirection() override;

    engine::Routine TextFadeIn();
    engine::Routine TextFadeOut();

    void onDestroy() override;

protected:
    // The labels, found once at the start.
    virtual void takeLabels();
    // The label of row `row`.
    virtual engine::ui::Label* labelFor(int row);
    virtual double holdSeconds() const { return kHoldSeconds; }
    // What a tap does to the text being cut off: nothing here.
    virtual void cutText(engine::ui::Label*) {}
    engine::ui::Label* labelAt(const char* path) const;

private:
    bool _bHandedOver = false;
};

}  // namespace cutscenes
