#pragma once
// The gold-mine tutorial's screen, on the scene object "TutorialGoldMine2" of the scene of that
// name: a guided copy of the gold-mine screen. It is the gold mine's own controller (lines,
// production, gauges, carts, miners and every action of the real screen) with its own panel
// "UI Root/VelUI/TutorialGoldMineUI", line buttons that always show, and a timed walk on top: the
// arrow goes from the line-extension sign to line 1's house, through the miner popup to the cart
// and to the back button, while the panel's "TutorialLabel" shows rows 1 to 4 of "88010011". The
// back button at the end records 230000 (which unlocks the home gold-mine button) and goes home.
//
// Steps (`nTutorialStep`): 0 → 10 (waits for a house) → 20 → 30 → 40 → 50 (waits for the popup's
// close) → 60 → 70 → 80 (waits for the back button); each step's actions are one row of a table.
#include "territory/Gold.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tutorials {

class TutorialGoldMineUI;

class TutorialGoldMine2 : public territory::Gold {
public:
    static void describe(engine::TypeInfo<TutorialGoldMine2>& t);

    static constexpr const char* kSheet = "88010011";
    static constexpr const char* kEndMarker = "230000";
    static constexpr const char* kUiRoot = "UI Root/VelUI/TutorialGoldMineUI";
    static constexpr const char* kPopupPath = "UI Root/VelUI/TutorialGoldMineUI/TutorialGoldMinePopup";
    static constexpr const char* kCartText = "저장고가 가득 차면\\n일꾼은 더 이상 일을 하지 않으니";
    static constexpr double kOpeningDelay = 1.5;

    // What moves the walk on: its delayed call, or one of the three touches it waits for.
    enum class Event { Invoke, HouseTouch, PopupClose, BackTouch };

    void start() override;
    // Both line buttons always show in the copy.
    void setLineButtons(const STMineLine& line) override;

    // --- By name ---
    void TutorialInvoke();
    // A touch on a line's "House/Popup": the popup opens on that line at step 10.
    void TutorialTouch(engine::GameObject* touched);

    // The popup's close touch (step 50) and the panel's back button (step 80); other steps ignore them.
    void PopupClose();
    void BackTouch();

    int nTutorialStep = 0;
    engine::Ref<engine::Transform> guideEffect;

protected:
    const char* mineUIPath() const override { return kUiRoot; }
    const char* popupPath() const override { return kPopupPath; }
    // The opening arrow on the line-extension sign and the walk's first call.
    void linesBuilt() override;

private:
    // Carries out the row of the current step when it waits for `event`; false when none does.
    bool advance(Event event, engine::GameObject* touched = nullptr);
    void placeArrow(engine::Transform* target, const char* arrow, float scale);
    void ResetGuideEffect();
    TutorialGoldMineUI* ui() const;
    engine::Transform* label() const;
    // Home, hiding the panel and the resource bar.
    void leave();
};

}  // namespace tutorials
