/*
 * Plays a tutorial scene row by row from a sheet. start() finds the camera and the bubble parent,
 * places a hero at each marker and starts the first row. CameraAni then runs a row: it plays the
 * camera clip, lets CharAniMove turn and move the actors, and starts the bubble after the clip.
 * When the speaker walks in a row with a clip, CharAniMove stops CameraAni and EndMove starts the
 * bubble instead. The last such row sends two heroes off and goes to EndAni, which fades the
 * screen and hands over to the shell.
 */
#include "cutscenes/scenes/Tutorial_001.h"

#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenAlpha.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/DelegateWizard.h"
#include "shell/HandOver.h"

#include <array>
#include <utility>

namespace cutscenes {

namespace {

// The sheet's speakers and the heroes of this scene who speak for them.
constexpr std::array<std::pair<const char*, const char*>, 11> kSpeakers{{
    {"03010001", "13011004"},
    {"13010001", "13011004"},
    {"03020001", "13021004"},
    {"13020001", "13021004"},
    {"03030001", "13031004"},
    {"13030001", "13031004"},
    {"03040001", "13041004"},
    {"13040001", "13041004"},
    {"03060001", "13062001"},
    {"13060001", "13062001"},
    {"13080001", "13082006"},
}};

// The ids row 19 makes battle-ready, one after another.
constexpr const char* kAllReady[] = {"03010001", "03020001", "03030001", "03040001"};

// Takes a null actor and returns null for it, so callers need only one check for both a missing
// actor and a missing model.
models::MorvaneCharacters* model(engine::GameObject* actor) {
    return actor ? actor->getComponent<models::MorvaneCharacters>() : nullptr;
}

}  // namespace

void Tutorial_001::describe(engine::TypeInfo<Tutorial_001>& t) {
    t.base<Direction_Base>();
    t.field("_bSkip", &Tutorial_001::_bSkip);
}

Tutorial_001::Tutorial_001() {
    _strSceneName = kScene;
    _strSheetName = kSheet;
    _bBubbleSound = false;
    _bBubbleNickInText = false;
    _bBubbleHeightRule = false;
}

void Tutorial_001::awake() {
    if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
}

// ---- set-up ----

void Tutorial_001::start() {
    RN_Mgr::_Instance().setSceneName(kScene);
    engine::GameObject* camera = underRoot(kCamera);
    // A missing camera is logged but does not stop the scene: CameraAni looks the camera up again
    // by itself and waits zero seconds without it.
    _cameraDir = camera ? camera->getComponent<engine::Camera>() : nullptr;
    if (!_cameraDir) ELOG_ERROR("content error: {} has no direction camera \"{}\"", kScene, kCamera);
    _objParentBubble = underRoot("UI Root/Bubble");
    // Without rows there is nothing to play. The loading screens are still taken away and EndAni
    // still runs, so the tutorial is handed over instead of standing still.
    if (!readRowCount()) {
        hideLoaders();
        startRoutine("EndAni");
        return;
    }
    engine::Transform* markers = transform()->find("Pos/MyPos");
    if (!markers) ELOG_ERROR("content error: {} has no hero markers \"Pos/MyPos\"", kScene);
    for (int i = 0; markers && i < markers->childCount(); ++i) placeHero(markers->child(i));
    hideLoaders();
    startRow();
}

void Tutorial_001::placeHero(engine::Transform* marker) {
    const std::string id = marker->gameObject()->name();  // the template's own id, not the speaker map's
    engine::GameObject* actor = copyActor(id, transform()->find("Character"));
    // The entry is added even when the copy failed, so places in the list keep matching the
    // markers: if marker 1 fails, the hero of marker 2 is still entry 2.
    _lstCharTra.emplace_back(actor ? actor->transform() : nullptr);
    if (!actor) return;
    // The actor is off while its transform is set, and the agent is added only after that, so it
    // starts from the marker's place and not from the template's.
    actor->setActive(false);
    engine::Transform* t = actor->transform();
    t->setLocalPosition(marker->localPosition());
    t->setLocalEulerAngles(marker->localEulerAngles());
    t->setLocalScale(marker->localScale());
    actor->setActive(true);
    if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
    auto* mover = actor->addComponent<Dir_NavMove>();
    mover->init();
    mover->_strKey = id;
    mover->_bCharacter = true;
    const std::string weapon = classWeapon(Dir_Mgr::classDigit(id));
    // An empty text means that the class has no weapon, which is not an error; only a weapon
    // without a model to hold it is logged.
    if (!weapon.empty()) {
        if (auto* m = model(actor)) m->weaponSet(weapon, kClipCount);
        else ELOG_ERROR("content error: {}: hero {} has no character model to arm", kScene, id);
    }
    // Has to come before playIdle, which asks Dir_Mgr for the idle state under this id. The false
    // is what CharAniMove later replaces with true for the battle-ready rows.
    Dir_Mgr::_Instance().AddCharDic(id, false);
    hideLoaders();
    playIdle(actor, id);
}

// Called once per placed hero and again at the end of start(). Only objects that are still on are
// switched off, so repeated calls change nothing, and a missing "GameScene" is ignored.
void Tutorial_001::hideLoaders() {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    if (!root) return;
    for (const char* path : {"UI Root/JsonLoadingUI", "UI Root/RN_UI/DirectionLoading"})
        if (auto* t = root->transform()->find(path); t && t->gameObject()->activeSelf()) t->gameObject()->setActive(false);
}

std::string Tutorial_001::classWeapon(int classDigit) {
    switch (classDigit) {
    case 1: return "12011001";
    case 2: return "12081001";
    case 6: return "12081003";
    case 3:
    case 8: return "12071001";
    case 4: return "12051001";
    default: return "";
    }
}

// Two sheet ids can share a hero: "03020001" and "13020001" both give "13021004". An id outside
// the table comes back unchanged, and since no result is itself a key, mapping twice gives the
// same as mapping once.
std::string Tutorial_001::ChangeCharIdx(const std::string& strCharIdx) const {
    for (const auto& [from, to] : kSpeakers)
        if (strCharIdx == from) return to;
    return strCharIdx;
}

std::string Tutorial_001::BubbleChar() { return "Character/" + GetCharIdx(); }

// ---- rows ----

engine::Routine Tutorial_001::CameraAni() {
    playRowMusic();
    const std::string clip = rowCell("icamera");
    // "-1" marks a row without a camera clip. There is no length to wait for, so the bubble is
    // started right after the actors.
    if (clip == "-1") {
        CharAniMove();
        startRoutine("BubbleFadeIn");
        co_return;
    }
    engine::GameObject* camera = underRoot(kCamera);
    engine::Animation* clips = camera ? camera->getComponent<engine::Animation>() : nullptr;
    engine::AnimationState* state = clips ? clips->state(clip) : nullptr;
    if (!state)
        ELOG_ERROR("content error: {} row {}: the direction camera has no clip \"{}\"; the row does not wait for it",
                   kScene, _nCurTalkIdx, clip);
    // Row 0's clip plays by itself as the scene opens; its length is still waited.
    else if (_nCurTalkIdx >= 1)
        clips->play(clip);
    // A missing clip counts as zero seconds, so a content error shortens the row but does not
    // block it.
    const double length = state ? state->length() : 0;
    // Runs before the wait, so actors and camera move together. It may stop this very routine when
    // the speaker walks; otherwise the wait below would start a bubble that EndMove starts as
    // well.
    CharAniMove();
    // The last row shows no bubble after its clip and does not wait for the clip's length; EndAni
    // takes over while the heroes are still running.
    if (isLastRow()) {
        runOff();
        stopRoutine("CameraAni");
        startRoutine("EndAni");
        co_return;
    }
    co_await engine::wait::seconds(length);
    startRoutine("BubbleFadeIn");
}

// Heroes 0 and 2 of "Character" run off to the left.
void Tutorial_001::runOff() {
    engine::Transform* parent = transform()->find("Character");
    // These are places among the children of "Character". A missing one is logged and the other
    // still runs.
    for (int i : {0, 2}) {
        if (!parent || i >= parent->childCount()) {
            ELOG_ERROR("content error: {} has no hero {} under \"Character\" to run off", kScene, i);
            continue;
        }
        engine::Transform* hero = parent->child(i);
        engine::Vec3 to = hero->localPosition();
        to.x += kRunOffX;
        walkTo(hero->gameObject(), to, "Move01");
    }
}

engine::GameObject* Tutorial_001::speakerHero(const std::string& id) const {
    engine::GameObject* hero = underRoot("Character/" + id);
    if (!hero)
        ELOG_ERROR("content error: {} row {}: the speaker id \"{}\" names no hero under \"Character\"; the row turns and "
                   "moves nothing",
                   kScene, _nCurTalkIdx, id);
    return hero;
}

// The id picks the pose and the actor shows it, and the two need not belong together: the
// battle-ready row plays the speaker's idle on hero(3).
void Tutorial_001::playIdle(engine::GameObject* actor, const std::string& id) const {
    if (auto* m = model(actor)) m->animationPlay(Dir_Mgr::_Instance().GetCharDicIdleState(id));
}

void Tutorial_001::CharAniMove() {
    const std::string speakerId = GetCharIdx();
    engine::GameObject* speaker = speakerHero(speakerId);
    const std::string direction = rowCell("idirection");
    if (direction != "-1" && speaker) {
        if (const std::optional<float> degrees = shell::CellNumber::toFloat(direction)) {
            engine::Vec3 e = speaker->transform()->localEulerAngles();
            // The cell is a turn relative to the present angle: 90 on a speaker at 45 gives 135.
            // The "-1" above is compared as text and means no turn.
            e.y += *degrees;
            speaker->transform()->setLocalEulerAngles(e);
        } else {
            ELOG_ERROR("content error: {} row {}: \"idirection\" \"{}\" is not a number; the speaker does not turn",
                       kScene, _nCurTalkIdx, direction);
        }
    }
    std::string action = rowCell("iaction");
    const std::string move = rowCell("imove");
    // A marker without an action means a move with action "01": "0002" with "-1" sends the speaker
    // to "Pos/MovPos/0002".
    if (move != "-1" && action == "-1") action = "01";

    Dir_Mgr& mgr = Dir_Mgr::_Instance();
    if (_nCurTalkIdx == kBattleReadyRow) {
        // The state is replaced first because playIdle reads it back; the other order would show
        // the old idle.
        mgr.ReplaceCharDic(speakerId, true);
        playIdle(hero(3), speakerId);
    } else if (_nCurTalkIdx == kTurnAndRunRow) {
        if (engine::GameObject* fourth = hero(3)) {
            engine::Vec3 e = fourth->transform()->localEulerAngles();
            e.y += 180;
            fourth->transform()->setLocalEulerAngles(e);
            if (engine::GameObject* point = underRoot("Pos/MovPos/0003"))
                walkTo(fourth, point->transform()->position(), "Move01");
            else
                ELOG_ERROR("content error: {} has no marker \"Pos/MovPos/0003\"", kScene);
        }
    } else if (_nCurTalkIdx == kAllReadyRow) {
        for (const char* id : kAllReady) {
            mgr.ReplaceCharDic(id, true);
            playIdle(hero(3), id);
        }
    }

    // Marker "0004" is a case of its own: the whole group is set there at once, without walking,
    // and the speaker stays even if the row names an action.
    if (move == "0004") {
        engine::GameObject* group = underRoot("Pos/EnumyPos");
        engine::GameObject* point = underRoot("Pos/MovPos/0004");
        if (group && point) group->transform()->setLocalPosition(point->transform()->localPosition());
        else ELOG_ERROR("content error: {} row {}: no \"Pos/EnumyPos\" or \"Pos/MovPos/0004\"", kScene, _nCurTalkIdx);
    } else if ((action == "01" || action == "02") && speaker) {
        engine::GameObject* point = underRoot("Pos/MovPos/" + move);
        if (!point) {
            ELOG_ERROR("content error: {} row {}: no marker \"Pos/MovPos/{}\" to move to", kScene, _nCurTalkIdx, move);
            // Leaving before the stopRoutine below keeps CameraAni running, so the row's bubble
            // still comes after the clip.
            return;
        }
        // On the last row CameraAni must not be stopped, because it still has to send the heroes
        // off and start EndAni.
        walkTo(speaker, point->transform()->localPosition(), Dir_Mgr::XmlToAni(action));
        // The row's bubble waits for the speaker's arrival.
        if (!isLastRow()) stopRoutine("CameraAni");
    }
}

// ---- arrivals, Skip, the end ----

void Tutorial_001::EndMove() {
    // Starts the bubble that CharAniMove held back. The check ends this once the rows are used up:
    // with a total of 20, index 19 passes and 20 does not.
    if (_nCurTalkIdx < _nTalkTotalCnt) startRoutine("BubbleFadeIn");
}

void Tutorial_001::OnSkip() {
    // Set before the base class acts, so an EndAni started by it already sees the flag and leaves
    // out the first wait.
    _bSkip = true;
    Direction_Base::OnSkip();
}

engine::Routine Tutorial_001::EndAni() {
    if (!_bSkip) co_await engine::wait::seconds(kEndWaitSeconds);
    if (auto* skip = underRoot("UI Root/Skip")) skip->setActive(false);
    if (auto* filter = underRoot("UI Root/Filter")) engine::ui::TweenAlpha::begin(filter, kEndFadeSeconds, 1);
    // Counted from the start of the fade, not its end, so this time has to be at least
    // kEndFadeSeconds for the fade to finish before the hand-over. A skip does not shorten it.
    co_await engine::wait::seconds(kEndHoldSeconds);
    shell::HandOver::endTutorial();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Tutorial_001)
