#include "cutscenes/scenes/D_88020028.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "shell/SoundManager.h"

namespace cutscenes {

void D_88020028::describe(engine::TypeInfo<D_88020028>& t) {
    t.base<Direction_Base>();
    t.routine("TextFadeIn", &D_88020028::TextFadeIn);
    t.routine("TextFadeOut", &D_88020028::TextFadeOut);
}

void D_88020028::start() {
    // The common set-up closes the windows, sets the UI camera's depth, counts the rows, aims the
    // tap surface and Skip at the root and makes the filter opaque; without rows it has handed
    // over already.
    InitBase();
    if (_nTalkTotalCnt <= 0) return;
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay(kMusic, true);
    takeLabels();
    CheckText();
}

engine::ui::Label* D_88020028::labelAt(const char* path) const {
    engine::GameObject* go = underRoot(path);
    auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
    if (!label) ELOG_ERROR("content error: cut-scene {} has no label \"{}\"", _strSceneName, path);
    return label;
}

void D_88020028::takeLabels() { _TextLabel = labelAt("UI Root/Narration"); }

engine::ui::Label* D_88020028::labelFor(int) { return _TextLabel.get(); }

void D_88020028::CheckText() {
    // One text routine at a time, whoever asks for the next text.
    stopRoutine("TextFadeIn");
    stopRoutine("TextFadeOut");
    if (_nCurTalkIdx >= _nTalkTotalCnt) {
        EndDirection();
        return;
    }
    const std::string text = rowCell(languageColumn("sdialogue"));
    _TextLabel = labelFor(_nCurTalkIdx);
    if (_TextLabel) {
        _TextLabel->setText(text);
        _TextLabel->setAlpha(0);
    }
    ELOG_DEBUG("cutscene {} row {}", _strSceneName, _nCurTalkIdx);
    startRoutine("TextFadeIn");
    ++_nCurTalkIdx;
}

engine::Routine D_88020028::TextFadeIn() {
    co_await engine::wait::seconds(kFadeInDelaySeconds);
    if (_TextLabel) engine::ui::TweenAlpha::begin(_TextLabel->gameObject(), kFadeSeconds, 1);
    co_await engine::wait::seconds(holdSeconds());
    startRoutine("TextFadeOut");
}

engine::Routine D_88020028::TextFadeOut() {
    if (_TextLabel) engine::ui::TweenAlpha::begin(_TextLabel->gameObject(), kFadeSeconds, 0);
    co_await engine::wait::seconds(kAfterFadeOutSeconds);
    CheckText();
}

void D_88020028::OnTouch() {
    if (_nCurTalkIdx > _nTalkTotalCnt || _bHandedOver) return;
    engine::GameObject* shown = _TextLabel ? _TextLabel->gameObject() : nullptr;
    if (shown && shown->getComponent<engine::ui::TweenAlpha>()) {
        engine::ui::TweenAlpha::remove(shown);
        cutText(_TextLabel.get());
        stopAllRoutines();
    }
    CheckText();
}

void D_88020028::EndDirection() {
    // A tap and the text loop can both reach the end: the opener hears of it once.
    if (_bHandedOver) return;
    _bHandedOver = true;
    if (engine::GameObject* camera = underRoot("UI Root/Camera")) camera->setActive(false);
    RN_Mgr::_Instance().DirNextScene();
}

void D_88020028::onDestroy() {
    _TextLabel.reset();
    Direction_Base::onDestroy();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020028)
