/*
 * Takes the dialogue into a memory picture and back out. CharBehaviour picks out the rows
 * concerned: Remembrance switches between party and picture behind the closed filter, and
 * RemembranceAni plays a clip on the picture's character. While either runs, _bMoveEndTalk is set;
 * each clears it and starts BubbleFadeIn as its last step, so the bubble follows the change of
 * picture or pose.
 */
#include "cutscenes/scenes/D_88020027.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/TweenAlpha.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

namespace {

constexpr const char* kClip1 = "OM_Remember_72_C_001";
constexpr const char* kClip2 = "OM_Remember_72_C_002";

}  // namespace

void D_88020027::describe(engine::TypeInfo<D_88020027>& t) {
    t.base<Direction_2DScene>();
    t.routine("Remembrance", &D_88020027::Remembrance);
    t.routine("RemembranceAni", &D_88020027::RemembranceAni);
}

void D_88020027::awake() {
    Direction_2DScene::awake();
    if (engine::Transform* picture = transform()->find(kPicture)) {
        _objRemember = picture->gameObject();
        // The picture starts hidden; Remembrance activates it on the first row that enters the
        // memory.
        _objRemember->setActive(false);
    } else {
        ELOG_ERROR("content error: cut-scene D_88020027 has no memory picture \"{}\"", kPicture);
    }
}

void D_88020027::CharBehaviour() {
    Direction_2DScene::CharBehaviour();
    const int row = _nCurTalkIdx;
    const bool into = row == 2 || row == 4;
    const bool outOf = row == 9;
    // Rows 3 and 8 give kClip1, row 5 gives kClip2, and other rows give null. These never overlap
    // with the fade rows 2, 4 and 9, so a row needs one routine at most.
    const char* clip = row == 3 || row == 8 ? kClip1 : row == 5 ? kClip2 : nullptr;
    if (!into && !outOf && !clip) return;
    stopRoutine("CameraAni");
    _bMoveEndTalk = true;
    // The routine is started by name, so its argument travels in a Value. The std::string matches
    // the parameter type of RemembranceAni and does not depend on the pointer.
    if (clip) startRoutine("RemembranceAni", engine::Value(std::string(clip)));
    else startRoutine("Remembrance", engine::Value(into));
}

engine::Routine D_88020027::Remembrance(bool bFadeIn) {
    engine::GameObject* filter = underRoot("UI Root/Filter");
    if (filter) engine::ui::TweenAlpha::begin(filter, kFadeSeconds, 1);
    co_await engine::wait::seconds(kFadeWait);

    // The filter has had kFadeWait to close by now. Picture and party are opposites: true shows
    // the picture and hides monster 0 and the heroes, false does the reverse. Row 4 enters with
    // the picture already up, so it only fades out and in over it.
    if (_objRemember) _objRemember->setActive(bFadeIn);
    if (!_lstMonTra.empty() && _lstMonTra[0]) _lstMonTra[0]->gameObject()->setActive(!bFadeIn);
    showHeroes(!bFadeIn);
    if (bFadeIn) {
        // Bubbles get their own offsets while the picture is up; the way out puts back 0 and
        // kBubbleOffset.
        _fRevisionBubbleX = kMemoryBubbleX;
        _fRevisionBubbleY = kMemoryBubbleY;
    } else {
        // Comes before the two poses below, which would otherwise be overridden by the default
        // stand.
        CharDefaultStand();
        perform(playEither2D(hero2D(0), "DirA06"));
        _fRevisionBubbleX = 0;
        _fRevisionBubbleY = kBubbleOffset;
        perform(playEither2D(monster2D(0), "Lose02"));
    }

    if (filter) engine::ui::TweenAlpha::begin(filter, kFadeSeconds, 0);
    co_await engine::wait::seconds(kFadeWait);
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

engine::Routine D_88020027::RemembranceAni(std::string strAni) {
    engine::Transform* ch = _objRemember ? _objRemember->transform()->find("Char") : nullptr;
    if (!ch) {
        ELOG_ERROR("content error: cut-scene D_88020027: the memory picture has no \"Char\" to play \"{}\"", strAni);
    } else if (auto* model = ch->gameObject()->getComponent<models::MorvaneCharacters>()) {
        // The clip by its own name on every body part, not through the asset hub's names.
        engine::Transform* group = model->animationgroup.get();
        for (int i = 0, n = group ? group->childCount() : 0; i < n; ++i)
            if (auto* clips = group->child(i)->gameObject()->getComponent<engine::Animation>()) clips->play(strAni);
    } else if (auto* clips = ch->gameObject()->getComponent<engine::Animation>()) {
        clips->play(strAni);
    }
    // A fixed wait, not the clip's length. It also runs when nothing could be played, so a content
    // error still leads on to the bubble.
    co_await engine::wait::seconds(kClipWait);
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020027)
