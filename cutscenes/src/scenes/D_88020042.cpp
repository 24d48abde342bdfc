/*
 * Tells a series of memory pictures with dialogue and then returns to the party. Remembrance
 * changes the picture behind the filter, and R_BubbleFadeIn opens the bubble for a memory row.
 * BubbleFadeOut then asks nextMemoryRow how to go on. CharBehaviour only records the wanted
 * picture in _eDR_State; _eDR_preState holds the one on show, and a difference between the two
 * triggers the next change. Once DR_END is reached, rows go through startRow instead.
 */
#include "cutscenes/scenes/D_88020042.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"

namespace cutscenes {

namespace {

constexpr const char* kClip1 = "OM_Remember_72_C_001";
constexpr const char* kClip2 = "OM_Remember_72_C_002";
using State = E_DIR_REMEMBRANCE;

// Null if the picture, its "Char" or the Animation is missing, so callers can pass the result of
// picture() straight in.
engine::Animation* charClips(engine::GameObject* picture) {
    engine::Transform* ch = picture ? picture->transform()->find("Char") : nullptr;
    return ch ? ch->gameObject()->getComponent<engine::Animation>() : nullptr;
}

}  // namespace

void D_88020042::describe(engine::TypeInfo<D_88020042>& t) {
    t.base<Direction_2DScene>();
    t.routine("Remembrance", &D_88020042::Remembrance);
    t.routine("RemembranceAni", &D_88020042::RemembranceAni);
    t.routine("R_BubbleFadeIn", &D_88020042::R_BubbleFadeIn);
    t.routine("TwinkleFilter", &D_88020042::TwinkleFilter);
}

void D_88020042::awake() {
    Direction_2DScene::awake();
    for (size_t i = 0; i < _objarrRemember.size(); ++i) {
        engine::Transform* found = transform()->find(kPictures[i]);
        if (!found) {
            ELOG_ERROR("content error: cut-scene D_88020042 has no memory picture \"{}\"", kPictures[i]);
            continue;
        }
        // Each picture found is hidden at once; Remembrance later shows the one that _eDR_State
        // names.
        _objarrRemember[i] = found->gameObject();
        _objarrRemember[i]->setActive(false);
        if (!charClips(found->gameObject()))
            ELOG_ERROR("content error: cut-scene D_88020042: memory picture \"{}\" has no animated \"Char\"", kPictures[i]);
    }
}

engine::GameObject* D_88020042::picture(E_DIR_REMEMBRANCE which) const {
    const auto i = static_cast<size_t>(which);
    // The enum value doubles as the array index, so pictures must be stored in enum order. A value
    // beyond the array gives null instead of reading past it.
    return i < _objarrRemember.size() ? _objarrRemember[i].get() : nullptr;
}

void D_88020042::afterSetUp() { showHeroes(false); }

// No runtime start: the filter stays opaque until the first picture shows.
void D_88020042::beginDirection() {
    // Both start equal, so nextMemoryRow sees no change until row 3 asks for DR_2.
    _eDR_preState = _eDR_State = State::DR_1;
    startRoutine("Remembrance");
}

void D_88020042::CharBehaviour() {
    Direction_2DScene::CharBehaviour();
    // Rows 3, 5 and 9 only set the wanted state here. The fade happens when nextMemoryRow compares
    // the states after this call, while the clip rows start their routine directly on the picture
    // already shown.
    switch (_nCurTalkIdx) {
    case 1:
    case 6: startRoutine("RemembranceAni", engine::Value(std::string(kClip2))); break;
    case 2:
    case 7: startRoutine("RemembranceAni", engine::Value(std::string(kClip1))); break;
    case 3: _eDR_State = State::DR_2; break;
    case 5: _eDR_State = State::DR_3; break;
    case 9:
    case 10: _eDR_State = State::DR_END; break;
    case kFlashRow: startRoutine("TwinkleFilter"); break;
    default: break;
    }
}

engine::Routine D_88020042::Remembrance() {
    engine::GameObject* filter = underRoot("UI Root/Filter");
    // The first picture has no predecessor to fade out, and the filter is still closed.
    if (_eDR_State != State::DR_1) {
        if (filter) engine::ui::TweenAlpha::begin(filter, kFadeSeconds, 1);
        co_await engine::wait::seconds(kFadeWait);
        if (engine::GameObject* shown = picture(_eDR_preState)) shown->setActive(false);
        // Must follow the line above, which finds the old picture through this field. On row 3
        // that hides DR_1's picture and then records DR_2, after which the states match again.
        _eDR_preState = _eDR_State;
    }
    if (_eDR_State == State::DR_END) {
        // The party is set up while the filter is still closed and is revealed by the fade below.
        showHeroes(true);
        CharDefaultStand();
        perform(play2D(hero2D(0), "DirA05", "DirA06"));
        if (filter) engine::ui::TweenAlpha::begin(filter, kPartyFadeSeconds, 0);
        // The party's first row skips the runtime's step: its bubble opens over the speaker now.
        ELOG_DEBUG("cutscene {} row {}", _strSceneName, _nCurTalkIdx);
        _corCameraAni = startRoutine("BubbleFadeIn");
        co_return;
    }
    engine::GameObject* shown = picture(_eDR_State);
    if (shown) shown->setActive(true);
    // The picture opens on the last pose of kClip1, not on its movement. The state is touched only
    // if the clip could be started.
    if (engine::Animation* clips = charClips(shown); clips && clips->play(kClip1)) {
        // After the play, which starts a stopped clip at its beginning.
        if (engine::AnimationState* state = clips->state(kClip1)) state->setNormalizedTime(1);
    }
    startRoutine("R_BubbleFadeIn");
    if (filter) engine::ui::TweenAlpha::begin(filter, kFadeSeconds, 0);
    co_await engine::wait::seconds(kFadeWait);
}

engine::Routine D_88020042::RemembranceAni(std::string strAni) {
    if (engine::Animation* clips = charClips(picture(_eDR_State))) clips->play(strAni);
    _bMoveEndTalk = false;
    co_await engine::wait::nextFrame();
}

engine::Routine D_88020042::R_BubbleFadeIn() {
    ELOG_DEBUG("cutscene {} row {}", _strSceneName, _nCurTalkIdx);
    BeforeBubble();
    std::string name = rowCell(languageColumn("sname"));
    const std::string nick = RN_Mgr::_Instance().NickName();
    // Each "#$" in the text becomes the player's nickname; a speaker name is replaced further down
    // only if it is exactly "#$".
    _strTalk = engine::text::replaceAll(rowCell(languageColumn("sdialogue")), "#$", nick);
    // Text counters and the part already shown are reset before ViewTalk starts, so nothing is
    // left over from the previous row.
    _nTalkCnt = 1;
    _strCurTalkText.clear();
    _nDelTalkText = 0;
    if (_strTalk.empty() || _strTalk == "-1") {
        // A memory row without text: no bubble, and the next row a second later, as the runtime
        // does with an empty row; an empty bubble would wait for a tap that shows nothing.
        co_await engine::wait::seconds(kEmptyRowSeconds);
        // False means the next step has already been started, so opening a bubble here as well
        // would run two at once.
        if (!nextMemoryRow()) co_return;
        co_await engine::wait::seconds(kPause);
        startRoutine("R_BubbleFadeIn");
        co_return;
    }
    if (name == "#$") name = nick;
    chooseBubble(name);
    if (_objBubble) {
        // Character 1 speaks from the left, everyone else from the right.
        const float x = rowCell("icharacter") == "1" ? kLeftBubbleX : kRightBubbleX;
        engine::Transform* t = _objBubble->transform();
        t->setLocalPosition({x, kBubbleY, t->localPosition().z});
        engine::ui::TweenAlpha::begin(_objBubble.get(), kBubbleFadeSeconds, 1);
    }
    // ViewTalk waits until the bubble has had time to fade in.
    co_await engine::wait::seconds(kAfterFadeSeconds);
    _eState = E_STORY_STATE::QS_TALKING;
    startRoutine("ViewTalk");
}

engine::Routine D_88020042::BubbleFadeOut() {
    if (_objBubble) engine::ui::TweenAlpha::begin(_objBubble.get(), kBubbleFadeSeconds, 0);
    co_await engine::wait::seconds(kAfterFadeSeconds);
    if (!nextMemoryRow()) co_return;
    co_await engine::wait::seconds(kPause);
    startRoutine("R_BubbleFadeIn");
}

// Moves to the next row and tells the caller whether to open its bubble. True means the same
// picture stays, so the caller pauses and starts R_BubbleFadeIn. False means another routine or
// startRow has taken over: EndAni after the last row, startRow among the party, Remembrance for a
// new picture.
bool D_88020042::nextMemoryRow() {
    ++_nCurTalkIdx;
    // Tested before anything else uses the index, so CharBehaviour is not run for a row past the
    // end.
    if (_nCurTalkIdx >= _nTalkTotalCnt) {
        startRoutine("EndAni");
        return false;
    }
    // Row 9 does not come through here: the state is still DR_3 on arrival, CharBehaviour sets
    // DR_END and Remembrance opens the bubble. Row 10 is the first to find DR_END and go to
    // startRow.
    if (_eDR_State == State::DR_END) {
        startRow();
        if (engine::GameObject* last = picture(State::DR_3)) last->setActive(false);
        return false;
    }
    CharBehaviour();
    if (_eDR_preState != _eDR_State) {
        startRoutine("Remembrance");
        return false;
    }
    return true;
}

engine::Routine D_88020042::TwinkleFilter() {
    engine::GameObject* filter = underRoot("UI Root/Filter");
    auto* widget = filter ? filter->getComponent<engine::ui::Widget>() : nullptr;
    setFilterColour(1);
    if (widget) {
        // The filter is recoloured and cleared in the same step, with no wait between, so the
        // flash builds up from transparent.
        widget->setAlpha(0);
        engine::ui::TweenAlpha::begin(filter, kFadeSeconds, 1);
    }
    co_await engine::wait::seconds(2);
    if (widget) engine::ui::TweenAlpha::begin(filter, 1, 0);
    // Half a second longer than the fade of 1 second, so the filter is clear before its colour
    // changes back. With the 2 seconds above, the bubble comes 3.5 seconds after the start.
    co_await engine::wait::seconds(1.5);
    setFilterColour(0);
    if (widget) widget->setAlpha(0);
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020042)
