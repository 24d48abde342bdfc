/*
 * Plays a prologue one text line at a time on a single label, then opens the nickname entry.
 * CheckText loads a line and starts TextFadeIn, which leads to TextFadeOut and back to CheckText,
 * until the last line hands over to EndPrologue. The routines share _nCurIdx, which already points
 * past the line on show once that line is loaded. A touch cuts the current line short and loads
 * the next.
 */
#include "tutorials/Intro.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"

namespace tutorials {

namespace {
constexpr double kVoiceDelay = 1.0;
constexpr float kFadeSeconds = 1.5f;
constexpr double kHoldSeconds = 3.5;
constexpr double kGapSeconds = 2.0;
constexpr double kLastHoldSeconds = 2.5;
constexpr float kRiseSeconds = 2.0f;
constexpr double kAfterRiseSeconds = 1.5;

void setActiveUnder(engine::Transform* root, const char* path, bool on) {
    auto* t = root ? root->find(path) : nullptr;
    if (t) t->gameObject()->setActive(on);
    else ELOG_ERROR("content error: the prologue finds no \"{}\"", path);
}
}  // namespace

void Intro::describe(engine::TypeInfo<Intro>& t) {
    t.base<engine::Behaviour>();
    t.method("touch", &Intro::touch);
    t.method("CheckText", &Intro::CheckText);
    // The routines are started by these strings, so a renamed routine needs its startRoutine calls
    // changed too.
    t.routine("TextFadeIn", &Intro::TextFadeIn);
    t.routine("TextFadeOut", &Intro::TextFadeOut);
    t.routine("EndPrologue", &Intro::EndPrologue);
}

void Intro::awake() {
    if (auto* t = transform()->find("Intro_TextLabel")) _TextLabel = engine::Ref<engine::ui::Label>(t->gameObject()->getComponent<engine::ui::Label>());
    if (!_TextLabel) ELOG_ERROR("content error: the prologue has no label \"Intro_TextLabel\"");
}

void Intro::onEnable() {
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    // A missing parser or sheet counts as zero lines, and CheckText then goes straight to
    // EndPrologue.
    _nTextCnt = store && store->xmlSheetContainsAttribute(kSheet, "sname")
                    ? static_cast<int>(store->getSheetAttributeList(kSheet, "sname").size())
                    : 0;
    _nCurIdx = 0;
    CheckText();
}

engine::GameObject* Intro::labelObject() const { return _TextLabel ? _TextLabel->gameObject() : nullptr; }

void Intro::CheckText() {
    if (_nCurIdx >= _nTextCnt) {
        startRoutine("EndPrologue");
        return;
    }
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    const std::string column = shell::LanguageMgr::_Instance().getSheetLanguageString("sdialogue");
    if (_TextLabel) {
        _TextLabel->setText(store ? store->getXmlAttributeIndexItem(kSheet, column, _nCurIdx) : std::string());
        _TextLabel->setAlpha(0);
    }
    startRoutine("TextFadeIn");
    // TextFadeIn reads the index only after its first wait, when this step is done. The first line
    // is loaded with index 0 but voiced as "01_intro".
    ++_nCurIdx;
}

engine::Routine Intro::TextFadeIn() {
    co_await engine::wait::seconds(kVoiceDelay);
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundStopPlay("0" + std::to_string(_nCurIdx) + "_intro");
    // True for the last line: with 3 lines the index is 3 here, and EndPrologue does the fade-in
    // instead, so that line never fades out.
    if (_nCurIdx >= _nTextCnt) {
        startRoutine("EndPrologue");
        co_return;
    }
    if (auto* label = labelObject()) engine::ui::TweenAlpha::begin(label, kFadeSeconds, 1);
    // The hold includes the 1.5 s fade, which leaves 2 s at full alpha.
    co_await engine::wait::seconds(kHoldSeconds);
    startRoutine("TextFadeOut");
}

engine::Routine Intro::TextFadeOut() {
    if (auto* label = labelObject()) engine::ui::TweenAlpha::begin(label, kFadeSeconds, 0);
    co_await engine::wait::seconds(kGapSeconds);
    CheckText();
}

engine::Routine Intro::EndPrologue() {
    auto* label = labelObject();
    if (label) engine::ui::TweenAlpha::begin(label, kFadeSeconds, 1);
    co_await engine::wait::seconds(kLastHoldSeconds);
    if (label) {
        engine::Vec3 to = label->transform()->localPosition();
        to.y = kEndHeight;
        auto* rise = engine::ui::TweenPosition::begin(label, kRiseSeconds, to);
        rise->method = engine::tween::Ease::EaseOutQuad;
    }
    // The rise takes 2 s and this wait 1.5 s, so the nickname entry opens while the label is still
    // moving.
    co_await engine::wait::seconds(kAfterRiseSeconds);
    setActiveUnder(transform(), "TouchCollider", false);
    setActiveUnder(transform()->parent(), "NickName", true);
}

void Intro::touch() {
    // Once the last line is loaded touches are ignored, otherwise stopAllRoutines could cancel the
    // ending that opens the nickname entry.
    if (_nCurIdx >= _nTextCnt) return;
    // The line on show and its timers give way; the next line starts from the beginning.
    if (auto* label = labelObject()) engine::ui::TweenAlpha::remove(label);
    stopAllRoutines();
    CheckText();
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::Intro)
