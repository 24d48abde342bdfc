/*
 * Replaces the bubble step of a 3D cut-scene so that a row without a speaker can use a separate
 * scream bubble. BubbleFadeIn reads the row, picks and fades in a bubble, then starts ViewTalk to
 * show the text; a row without text is skipped after a short pause.
 */
#include "cutscenes/scenes/D_88020006.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"

namespace cutscenes {

void D_88020006::describe(engine::TypeInfo<D_88020006>& t) { t.base<Direction_3DScene>(); }

engine::Routine D_88020006::BubbleFadeIn() {
    std::string name = rowCell(languageColumn("sname"));
    _strTalk = rowCell(languageColumn("sdialogue"));
    _nTalkCnt = 1;
    _strCurTalkText.clear();
    _nDelTalkText = 0;
    if (_strTalk.empty() || _strTalk == "-1") {
        // The index moves on before the pause, so code that reads it meanwhile already sees the
        // next row.
        ++_nCurTalkIdx;
        co_await engine::wait::seconds(kEmptyRowSeconds);
        stopRoutine("BubbleFadeIn");
        nextRowOrEnd();
        co_return;
    }
    // Speaker "-1" has no character to place a bubble over, so the fixed scream object and its own
    // label are used.
    if (GetCharIdx() == "-1") {
        engine::Transform* scream = _objParentBubble ? _objParentBubble->transform()->find(kScream) : nullptr;
        _objBubble = scream ? scream->gameObject() : nullptr;
        engine::Transform* label = scream ? scream->find("TalkLabel") : nullptr;
        _lbBubbleTalk = label ? label->gameObject()->getComponent<engine::ui::Label>() : nullptr;
        if (!_objBubble || !_lbBubbleTalk)
            ELOG_ERROR("content error: cut-scene {} has no bubble \"UI Root/Bubble/{}\" with its \"TalkLabel\"",
                       _strSceneName, kScream);
        if (_lbBubbleTalk) _lbBubbleTalk->setText("");
    } else {
        // "#$" in the name column stands for the player's nickname.
        if (name == "#$") name = RN_Mgr::_Instance().NickName();
        chooseBubble(name);
        placeBubbleOverSpeaker(kBubbleRise, false);
    }
    if (_objBubble) engine::ui::TweenAlpha::begin(_objBubble.get(), kBubbleFadeSeconds, 1);
    co_await engine::wait::seconds(kAfterFadeSeconds);
    // Set after the fade's wait, so the talking state doesn't begin while the bubble is still
    // appearing.
    _eState = E_STORY_STATE::QS_TALKING;
    startRoutine("ViewTalk");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020006)
