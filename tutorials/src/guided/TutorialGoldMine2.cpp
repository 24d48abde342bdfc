/*
 * Runs a guided walk over the gold-mine screen as a state machine driven by a table. Once the
 * lines are built, an opening arrow is placed and the first delayed TutorialInvoke is scheduled.
 * Timers, house touches, popup closing and the back button all feed advance(), which performs the
 * row matching nTutorialStep and the event, then moves to the next step. The last row leads to
 * recording the tutorial and leaving the screen.
 */
#include "tutorials/guided/TutorialGoldMine2.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/LanguageMgr.h"
#include "shell/VelLib.h"
#include "territory/GoldMinePopup.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/GuidedCopy.h"
#include "tutorials/guided/TutorialGoldMineUI.h"

#include <algorithm>
#include <optional>

namespace tutorials {

namespace {

using Event = TutorialGoldMine2::Event;

// Where a step's arrow target is found: under the screen, the popup or the panel.
enum class Base { Screen, Popup, Panel };

// What a step does with the label: leaves it, hides it, shows a row of the sheet or the cart text.
enum class Text { Keep, Hide, Row, Cart };

// One step of the walk: the event it waits for, what it does with the label, the arrow and the
// popup, and the step after it with the delay of the next `TutorialInvoke` (none: it waits for a
// touch).
struct Step {
    int step;
    Event event;
    Text text;
    // Read only with Text::Row; the 0 in other rows is a filler.
    int row;
    // Empty keeps the last position: step 30 shows its text at the height of 250 set by step 20,
    // and step 60 at the 200 set by step 50.
    std::optional<engine::Vec3> labelAt;
    bool takeBack;  // the last arrow goes back before anything is placed
    const char* arrow;
    Base base;
    const char* target;
    float scale;
    std::optional<engine::Vec3> turn;  // local rotation in degrees
    std::optional<engine::Vec3> at;    // local position
    int popup;                         // 1 shows it on the touched line, -1 hides it
    int next;
    std::optional<double> after;
};

// For example, the touch in step 10 opens the popup and schedules step 20 after 0.5; step 20 shows
// row 2 and schedules step 30 after 2.0. Step 40 has no delay, so the walk rests at 50 until the
// popup is closed. Step 90 has no row, which ends the walk.
constexpr Step kSteps[] = {
    {0, Event::Invoke, Text::Hide, 0, {}, true, "Arrow1", Base::Screen, "Production Mine_AA_1/House/Popup", 1, {}, {}, 0, 10, {}},
    {10, Event::HouseTouch, Text::Keep, 0, {}, true, nullptr, Base::Screen, nullptr, 0, {}, {}, 1, 20, 0.5},
    {20, Event::Invoke, Text::Row, 2, engine::Vec3{0, 250, 0}, false, "Arrow2", Base::Popup, "PopupBottom/BottomItemSlot1/None_FllowerA", 50,
     {}, {}, 0, 30, 2.0},
    {30, Event::Invoke, Text::Row, 3, {}, true, nullptr, Base::Screen, nullptr, 0, {}, {}, 0, 40, 2.0},
    {40, Event::Invoke, Text::Hide, 0, {}, false, "Arrow1", Base::Popup, "Filter", 1, {}, engine::Vec3{-510, 0, 0}, 0, 50, {}},
    {50, Event::PopupClose, Text::Cart, 0, engine::Vec3{0, 200, 0}, true, "Arrow2", Base::Screen, "Production Mine_AA_1/Cart", 0.5,
     engine::Vec3{90, 180, 0}, {}, -1, 60, 1.5},
    {60, Event::Invoke, Text::Row, 4, {}, false, nullptr, Base::Screen, nullptr, 0, {}, {}, 0, 70, 2.0},
    {70, Event::Invoke, Text::Hide, 0, {}, true, "Arrow1", Base::Panel, "BackButton", 1, engine::Vec3{0, 0, 180}, {}, 0, 80, {}},
    {80, Event::BackTouch, Text::Keep, 0, {}, true, nullptr, Base::Screen, nullptr, 0, {}, {}, 0, 90, {}},
};

}  // namespace

void TutorialGoldMine2::describe(engine::TypeInfo<TutorialGoldMine2>& t) {
    t.base<territory::Gold>();
    t.field("nTutorialStep", &TutorialGoldMine2::nTutorialStep);
    t.method("TutorialInvoke", &TutorialGoldMine2::TutorialInvoke);
    t.method("TutorialTouch", &TutorialGoldMine2::TutorialTouch);
}

// Null when the panel is absent or of another type, so callers have to check.
TutorialGoldMineUI* TutorialGoldMine2::ui() const { return dynamic_cast<TutorialGoldMineUI*>(goldMineUI.get()); }

engine::Transform* TutorialGoldMine2::label() const {
    TutorialGoldMineUI* panel = ui();
    return panel ? panel->tutorialLabel.get() : nullptr;
}

void TutorialGoldMine2::start() {
    Gold::start();
    if (!ui()) ELOG_ERROR("content error: no \"TutorialGoldMineUI\" at \"GameScene/{}\"", kUiRoot);
    if (engine::Transform* l = label())
        if (auto* text = l->gameObject()->getComponent<engine::ui::Label>()) text->setText(TutorialManager::sheetText(kSheet, 1));
}

// Both buttons are switched on whatever the line's state, since only nLine is read; a child that
// isn't found is skipped.
void TutorialGoldMine2::setLineButtons(const STMineLine& line) {
    for (const char* button : {"Cart/Extention", "House/Popup"})
        if (engine::Transform* t = lineChild(line.nLine, button)) t->gameObject()->setActive(true);
}

void TutorialGoldMine2::linesBuilt() {
    engine::Transform* end = transform()->find(kEndPiece);
    engine::Transform* sign = nullptr;
    // The first child holding a "LineExtention" wins. A missing end piece skips the loop and ends
    // in the same error as a missing sign.
    for (int i = 0; end && i < end->childCount() && !sign; ++i)
        if (end->child(i)->find("LineExtention")) sign = end->child(i);
    if (!sign) {
        ELOG_ERROR("content error: \"{}\" has no line-extension sign; the walk does not start", kEndPiece);
        return;
    }
    // This arrow stands until the first TutorialInvoke, where step 0 takes it back.
    placeArrow(sign->find("Resource_SaleBa"), "Arrow2", 50);
    if (guideEffect) {
        guideEffect->setLocalEulerAngles({0, 180, 0});
        guideEffect->setLocalPosition({0, 100, 0});
    }
    invoke("TutorialInvoke", kOpeningDelay);
}

// guideEffect tracks a single arrow, so the previous one has to be taken back before another is
// placed, or the reference to it is lost. If no arrow is placed, guideEffect keeps its former
// value.
void TutorialGoldMine2::placeArrow(engine::Transform* target, const char* arrow, float scale) {
    if (engine::Transform* a = GuidedCopy::placeArrow(transform(), target, arrow, scale)) guideEffect = engine::Ref<engine::Transform>(a);
}

void TutorialGoldMine2::ResetGuideEffect() {
    GuidedCopy::takeArrowBack(transform(), guideEffect.get());
    guideEffect.reset();
}

// Returns true only if a step was performed. An event the current step isn't waiting for changes
// nothing, such as a house touch during step 20.
bool TutorialGoldMine2::advance(Event event, engine::GameObject* touched) {
    const auto* s = std::find_if(std::begin(kSteps), std::end(kSteps), [this](const Step& w) { return w.step == nTutorialStep; });
    if (s == std::end(kSteps) || s->event != event) return false;
    // The touched line is resolved before anything changes, so a touch that yields no line leaves
    // step 10 waiting with its arrow in place.
    std::optional<int> line;
    if (s->popup > 0) {
        line = lineOf(touched, 2);
        if (!line || !goldMinePopup) return false;
    }
    if (s->takeBack) ResetGuideEffect();
    if (engine::Transform* l = label()) {
        auto* text = l->gameObject()->getComponent<engine::ui::Label>();
        if (s->text == Text::Hide) l->gameObject()->setActive(false);
        if (s->text == Text::Row || s->text == Text::Cart) {
            l->gameObject()->setActive(true);
            if (text)
                text->setText(s->text == Text::Row ? TutorialManager::sheetText(kSheet, s->row)
                                                   : shell::LanguageMgr::Instance().getInCodeLanguageString(kCartText));
        }
        if (s->labelAt) l->setLocalPosition(*s->labelAt);
    }
    if (s->arrow) {
        engine::Transform* base = s->base == Base::Screen ? transform()
                                  : s->base == Base::Popup ? (goldMinePopup ? goldMinePopup->transform() : nullptr)
                                                           : (goldMineUI ? goldMineUI->transform() : nullptr);
        placeArrow(base ? base->find(s->target) : nullptr, s->arrow, s->scale);
        if (guideEffect && s->turn) guideEffect->setLocalEulerAngles(*s->turn);
        if (guideEffect && s->at) guideEffect->setLocalPosition(*s->at);
    }
    // A line is set only by a row that shows the popup, and goldMinePopup was checked there, so it
    // needs no second check.
    if (line) {
        goldMinePopup->gameObject()->setActive(true);
        goldMinePopup->setMineInfo(listMineLines[static_cast<size_t>(*line)]);
    }
    if (s->popup < 0 && goldMinePopup) goldMinePopup->gameObject()->setActive(false);
    // The step moves on before the next call is scheduled, so that TutorialInvoke finds the row it
    // is meant for.
    nTutorialStep = s->next;
    if (s->after) invoke("TutorialInvoke", *s->after);
    return true;
}

void TutorialGoldMine2::TutorialInvoke() { advance(Event::Invoke); }

void TutorialGoldMine2::TutorialTouch(engine::GameObject* touched) { advance(Event::HouseTouch, touched); }

// Takes effect only in step 50, whose row hides the popup; a close request in steps 20 to 40
// leaves it open.
void TutorialGoldMine2::PopupClose() { advance(Event::PopupClose); }

void TutorialGoldMine2::BackTouch() {
    // Passes only in step 80. The step is then 90, so a second touch can't record the tutorial or
    // leave again.
    if (!advance(Event::BackTouch)) return;
    // The callback may run after this object is gone; the reference lets it test for that, where a
    // captured raw pointer would dangle.
    engine::Ref<TutorialGoldMine2> self(this);
    const shell::CustomDelegate goOn([self] {
        if (self) self->leave();
    });
    // The record calls back only for a step it lists now; one listed before (or refused) would
    // leave the player on this screen, so the way home does not wait for it.
    if (shell::VelLib::setTutorialListUpdate(kEndMarker, goOn))
        ELOG_INFO("gold-mine tutorial: tutorial {} recorded", kEndMarker);
    else
        goOn();
}

void TutorialGoldMine2::leave() {
    OnRelease();
    // Without a tutorial panel the release above still happens, but there is nothing to leave
    // through.
    if (TutorialGoldMineUI* panel = ui()) panel->leave();
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialGoldMine2)
