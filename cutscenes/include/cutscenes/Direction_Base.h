#pragma once
// What every story cut-scene's script shares: it reads the scene's dialogue sheet and plays its
// rows one after another (a per-row step, a speech bubble that types itself out, a tap to go on),
// clears the full-screen filter at the start and makes it opaque again at the end, offers Skip,
// and hands over through `RN_Mgr::DirNextScene`. Scene scripts derive from it, set a few flags,
// place their actors and override the hooks; the routines are started by name, so an override
// runs wherever the base starts one.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
namespace ui {
class Label;
class UICamera;
}  // namespace ui
}  // namespace engine
namespace shell {
class Char;
}

namespace cutscenes {

// The bubble's state: what a tap does.
enum class E_STORY_STATE : int32_t {
    QS_NONE = 0,     // taps do nothing (scripts only)
    QS_TALK = 1,     // the line shows whole: a tap fades it out
    QS_TALKING = 2,  // the line types: a tap shows it whole
    QS_EFFECT = 3,   // a fade runs: taps do nothing
};

class Direction_Base : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Direction_Base>& t);

    static constexpr float kStartFadeSeconds = 4.5f;
    static constexpr float kBubbleFadeSeconds = 0.3f;
    static constexpr double kAfterFadeSeconds = 0.4;
    static constexpr double kTypeSeconds = 0.02;
    static constexpr double kEmptyRowSeconds = 1.0;
    static constexpr float kEndFadeSeconds = 2.5f;
    static constexpr double kEndWaitSeconds = 2.6;
    static constexpr size_t kLargeBubbleFrom = 25;
    static constexpr int kUiCameraDepth = 52;

    engine::Ref<engine::Camera> _cameraDir;
    engine::Ref<engine::ui::UICamera> _cameraUi;
    engine::RoutineHandle _corCameraAni;
    bool _bMoveEndTalk = false;
    std::string _strSheetName;
    std::string _strSceneName;
    bool _bStanding = false;
    std::vector<engine::Ref<engine::Transform>> _lstCharTra;
    std::vector<engine::Ref<engine::Transform>> _lstMonTra;
    int _nTalkTotalCnt = 0;
    int _nCurTalkIdx = 0;
    std::string _strTalk;
    int _nTalkCnt = 0;
    std::string _strCurTalkText;
    int _nDelTalkText = 0;
    E_STORY_STATE _eState = E_STORY_STATE::QS_EFFECT;
    bool _bEndBegaviour = false;
    engine::Ref<engine::GameObject> _objParentBubble;
    engine::Ref<engine::GameObject> _objBubble;
    engine::Ref<engine::ui::Label> _lbBubbleTalk;
    float _fRevisionBubbleX = 0;
    float _fRevisionBubbleY = 30;
    float _fCharScale = 1;
    // How the bubble opens: the row's sound, every "#$" of the text as the nickname, and the
    // camera-height offsets. A scene may turn them off.
    bool _bBubbleSound = true;
    bool _bBubbleNickInText = true;
    bool _bBubbleHeightRule = true;

    // The common set-up, called by a scene script before it places its actors. A scene without
    // its sheet (or the sheet's name column) hands over at once.
    void InitBase();
    // Row 0's step and the filter's fade to clear.
    void StartDirection();
    // The current row's speaker, mapped.
    std::string GetCharIdx() const;
    // The id under which an actor of the sheet shows: hero ids become the player's own heroes by
    // class digit, or fixed substitutes.
    virtual std::string ChangeCharIdx(const std::string& strCharIdx) const;
    // Drops leading lines of the talk label until it shows the rest whole.
    void TalkCheck();

    virtual void OnTouch();
    virtual void OnSkip();
    // An actor's arrival report.
    virtual void EndMove();

    // Routines, started by name.
    virtual engine::Routine CameraAni();
    virtual engine::Routine BubbleFadeIn();
    virtual engine::Routine BubbleFadeOut();
    engine::Routine ViewTalk();
    virtual engine::Routine EndAni();

    // Hooks.
    virtual bool DirEndBehaviour();
    virtual void CharBehaviour() {}
    virtual void BeforeBubble() {}
    virtual std::string BubbleChar() { return {}; }
    virtual void FadeFilter();
    virtual void EndDirection();

    void onDestroy() override;

    // The weapon template of a class digit in standing mode or without an owned hero; "" none.
    static std::string standardWeapon(int classDigit);
    static bool isHeroId(const std::string& id);

protected:
    // The roster's hero at a position; none outside the roster.
    static const shell::Char* rosterHero(int index);
    // Hero n and monster n; none (logged) when the scene holds no such actor.
    engine::GameObject* hero(size_t n) const;
    engine::GameObject* monster(size_t n) const;
    // A copy of the template under `parent`, without the parts only battles use (it keeps its
    // navigation agent) and "(Clone)" off its name; none (logged) when the template is missing.
    engine::GameObject* copyActor(const std::string& templateName, engine::Transform* parent) const;
    // Arms a hero: the owned hero's weapon (roster position `owned`), else the class weapon.
    void armHero(engine::GameObject* actor, const std::string& id, int owned, int clipCount) const;
    // Plays the clip that the asset hub gives for `category` on the actor's own animation (after
    // the running one, when `queued`).
    static void playOwnAnimation(engine::GameObject* actor, const std::string& category, bool queued = false);
    // The length of the clip that the asset hub gives for `category` on the actor's own
    // animation; 0 (a logged content error) when it has none, so that nothing waits on it for ever.
    float ownClipLength(engine::GameObject* actor, const std::string& category) const;
    // Walks (or runs, "Move01") the actor to a point with its mover, after a delay.
    void walkTo(engine::GameObject* actor, engine::Vec3 point, const std::string& animation, float delay = 0) const;
    // The row's music ("ibgm"), looping; "-1" and "" keep what plays. Every per-row step starts so.
    void playRowMusic();
    // A cell of the current row; "" when missing.
    std::string rowCell(const std::string& column) const;
    // The column name for the current language.
    static std::string languageColumn(const char* column);
    // An object by path under the scene root (this object); none when missing.
    engine::GameObject* underRoot(const std::string& path) const;
    bool isLastRow() const { return _nCurTalkIdx + 1 == _nTalkTotalCnt; }
    // The current row's step (its handle kept in `_corCameraAni`).
    void startRow();
    // The next row's step, or the end after the last row.
    void nextRowOrEnd();
    // "BubbleSprite" for a short text, else "BubbleSpriteL", its name label showing `name` and its
    // talk label emptied.
    void chooseBubble(const std::string& name);
    // The bubble over the speaker's point on screen, `rise` higher; with `offsets` the camera's
    // height rule adds the script's offsets.
    void placeBubbleOverSpeaker(float rise, bool offsets);
    // The row count of the sheet; false (logged) when it has none.
    bool readRowCount();
    // Hides "UI Root/Camera" and with it the scene's UI: a panel draws and takes taps through any
    // UI camera that sees its layer, so the opaque filter and the tap surface would otherwise stay
    // over what the opener shows next (the result screen after a closing cut-scene).
    void hideSceneUi();

private:
    void makeActorParents();
    void targetButton(const char* path);
    void setTalkText(const std::string& text);
    void scrollWhenFull(std::u32string& shown, const std::u32string& processed);
    static size_t firstLineLength(const std::u32string& text, const std::u32string& processed);
};

}  // namespace cutscenes
