/*
 * Runs a cut-scene whose actors stand on markers placed in the scene and whose camera plays
 * authored clips. Markers under "Pos/MyPos" become heroes, and groups under "Pos/EnumyPos" become
 * monsters, with _dicMonIdx translating marker names into templates. CameraAni starts the row's
 * camera clip, lets CharAniMove turn, walk or rouse the speaker, and opens the bubble when the
 * clip's length has passed. The transform lists filled during placement are what hero and monster
 * index later, so the order of placement matters.
 */
#include "cutscenes/Direction_3DBase.h"

#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/ModelCopy.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <cstdio>

namespace cutscenes {

namespace {

models::MorvaneCharacters* model(engine::GameObject* actor) {
    return actor ? actor->getComponent<models::MorvaneCharacters>() : nullptr;
}

}  // namespace

void Direction_3DBase::describe(engine::TypeInfo<Direction_3DBase>& t) {
    t.base<Direction_Base>();
}

// ---- set-up ----

void Direction_3DBase::Init() {
    InitBase();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    engine::GameObject* camera = underRoot(kCamera);
    _cameraDir = camera ? camera->getComponent<engine::Camera>() : nullptr;
    if (!_cameraDir) {
        ELOG_ERROR("content error: cut-scene {} has no direction camera \"{}\"", _strSceneName, kCamera);
        return;
    }
    _cameraDir->depth = kCameraDepth;
    // Halts whatever the camera may be playing, so that the first row decides which clip runs.
    if (engine::Animation* clips = cameraAnimation()) clips->stop();
}

engine::Animation* Direction_3DBase::cameraAnimation() const {
    engine::GameObject* camera = underRoot(kCamera);
    return camera ? camera->getComponent<engine::Animation>() : nullptr;
}

// ---- heroes ----

void Direction_3DBase::AddCharacter(const std::vector<int>& narrCharAniCnt) {
    // Marker i becomes hero i, provided the heroes are placed once. Counts are matched by
    // position: three markers with counts {4, 5} give 4, 5 and the default with a warning, while
    // surplus counts are ignored.
    engine::Transform* markers = transform()->find("Pos/MyPos");
    if (!markers) {
        ELOG_ERROR("content error: cut-scene {} has no hero markers \"Pos/MyPos\"", _strSceneName);
        return;
    }
    for (int i = 0; i < markers->childCount(); ++i) {
        int clipCount = kDefaultClipCount;
        if (static_cast<size_t>(i) < narrCharAniCnt.size()) clipCount = narrCharAniCnt[static_cast<size_t>(i)];
        else ELOG_WARN("cut-scene {}: no clip count for hero {}; it takes {}", _strSceneName, i, kDefaultClipCount);
        placeHero(static_cast<size_t>(i), markers->child(i), clipCount);
    }
}

void Direction_3DBase::placeHero(size_t i, engine::Transform* marker, int clipCount) {
    const std::string id = ChangeCharIdx(marker->gameObject()->name());
    const int owned = Dir_Mgr::GetContainCharIdx(id);
    const shell::Char* hero = _bStanding ? nullptr : rosterHero(owned);
    const std::string templateName = hero ? shell::CellNumber::eightDigits(hero->DefIndex()) : id;
    engine::GameObject* actor = copyActor(templateName, transform()->find("Character"));
    // The slot is filled even for a failed copy, so later heroes keep their marker's index.
    _lstCharTra.emplace_back(actor ? actor->transform() : nullptr);
    if (!actor) return;
    engine::Transform* t = actor->transform();
    // The marker's local values are copied as they are, so they are now read relative to
    // "Character" and no longer to "Pos/MyPos".
    t->setLocalPosition(marker->localPosition());
    t->setLocalEulerAngles(marker->localEulerAngles());
    t->setLocalScale(marker->localScale());
    if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
    actor->setActive(true);
    auto* mover = actor->addComponent<Dir_NavMove>();
    mover->init();
    mover->_strKey = id;
    mover->_bCharacter = true;
    armHero(actor, id, _bStanding ? -1 : owned, clipCount);
    Dir_Mgr::_Instance().AddCharDic(id, false);
    ELOG_DEBUG("cut-scene {}: hero {} is {} from \"{}\"", _strSceneName, i, id, templateName);
}

void Direction_3DBase::CharDefaultStand() { stand(false); }
void Direction_3DBase::CharBattleStand() { stand(true); }

void Direction_3DBase::stand(bool battle) {
    engine::Transform* markers = transform()->find("Pos/MyPos");
    if (!markers) return;  // logged when the heroes were placed
    for (int i = 0; i < markers->childCount(); ++i) {
        // Resolves the marker name just as placeHero did, which yields the key that AddCharDic
        // stored.
        const std::string id = ChangeCharIdx(markers->child(i)->gameObject()->name());
        Dir_Mgr::_Instance().ReplaceCharDic(id, battle);
        if (auto* m = model(hero(static_cast<size_t>(i)))) m->animationPlay(Dir_Mgr::_Instance().GetCharDicIdleState(id));
    }
}

// ---- monsters ----

void Direction_3DBase::AddNpc(const std::string& strAni) {
    engine::Transform* groups = transform()->find("Pos/EnumyPos");
    if (!groups) {
        ELOG_ERROR("content error: cut-scene {} has no monster markers \"Pos/EnumyPos\"", _strSceneName);
        return;
    }
    // Group by group, the own model comes first and then its markers, and this sets the monster
    // indices. Two groups with two and one markers give 0 for the first group's model, 1 and 2 for
    // its markers, 3 for the second model and 4 for its marker.
    for (int g = 0; g < groups->childCount(); ++g) placeGroup(groups->child(g), strAni);
}

void Direction_3DBase::placeGroup(engine::Transform* group, const std::string& strAni) {
    // The markers, counted before the group's own model joins them.
    std::vector<engine::Transform*> markers;
    for (int i = 0; i < group->childCount(); ++i) markers.push_back(group->child(i));
    // Monsters sit at the parent's origin without a turn of their own, mirrored in x. A failed
    // copy passes a null actor on, which playOwnAnimation ignores.
    auto place = [&](const std::string& templateName, engine::Transform* parent, bool reports) {
        const engine::Vec3 scale{-_fCharScale, _fCharScale, _fCharScale};
        playOwnAnimation(placeMonster(templateName, parent, {}, {}, scale, reports), strAni);
    };
    // The group's model is the one monster whose mover gets _bEndMove set; those on the markers
    // get false.
    place(group->gameObject()->name(), group, true);
    for (engine::Transform* marker : markers) {
        const std::string& markerName = marker->gameObject()->name();
        auto it = _dicMonIdx.find(markerName);
        if (it == _dicMonIdx.end())
            ELOG_ERROR("content error: cut-scene {}: the monster map has no entry for marker \"{}\"; the marker's own "
                       "name is taken",
                       _strSceneName, markerName);
        // The marker's own name is the fallback both for a missing entry, which is logged, and for
        // an empty one, which is not. _dicMonIdx must therefore be filled before AddNpc runs.
        const std::string templateName = it == _dicMonIdx.end() || it->second.empty() ? markerName : it->second;
        place(templateName, marker, false);
    }
}

engine::GameObject* Direction_3DBase::placeMonster(const std::string& templateName, engine::Transform* parent,
                                                   engine::Vec3 position, engine::Vec3 euler, engine::Vec3 scale,
                                                   bool reports) {
    engine::GameObject* actor = copyActor(templateName, parent);
    // Recorded before the null test, so a missing model leaves a gap and does not shift the
    // monsters after it.
    _lstMonTra.emplace_back(actor ? actor->transform() : nullptr);
    if (!actor) return nullptr;
    actor->transform()->setLocalPosition(position);
    actor->transform()->setLocalEulerAngles(euler);
    actor->transform()->setLocalScale(scale);
    if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
    actor->setActive(true);
    auto* mover = actor->addComponent<Dir_NavMove>();
    mover->init();
    mover->_bEndMove = reports;
    return actor;
}

// ---- rows ----

engine::Routine Direction_3DBase::CameraAni() {
    playRowMusic();
    const std::string clip = rowCell("icamera");
    // "-1" means the row has no camera clip: nothing is waited for, and the bubble follows as soon
    // as the characters have been set going.
    if (clip == "-1") {
        CharAniMove();
        if (!_bMoveEndTalk) startRoutine("BubbleFadeIn");
        co_return;
    }
    // Starts the clip as well as measuring it, so the characters move while the camera does.
    const float length = cameraClipLength(clip);
    CharAniMove();
    if (isLastRow() && DirEndBehaviour()) co_await engine::wait::nextFrame();
    // Waits out the full clip even on the last row, where the closing fade may already be running.
    co_await engine::wait::seconds(length);
    if (!_bMoveEndTalk) startRoutine("BubbleFadeIn");
}

// Plays the clip and gives its length; a clip the camera lacks counts 0 s.
float Direction_3DBase::cameraClipLength(const std::string& clip) {
    engine::Animation* clips = cameraAnimation();
    engine::AnimationState* state = clips ? clips->state(clip) : nullptr;
    // A camera without an Animation component ends here too, as clips is then null.
    if (!state) {
        ELOG_ERROR("content error: cut-scene {} row {}: the direction camera has no clip \"{}\"; the row does not wait "
                   "for it",
                   _strSceneName, _nCurTalkIdx, clip);
        return 0;
    }
    clips->play(clip);
    return state->length();
}

void Direction_3DBase::CharAniMove() {
    const std::string speakerId = GetCharIdx();
    const std::string path = BubbleChar();
    engine::GameObject* speaker = underRoot(path);
    // The turn comes before the last-row return below, so the final speaker can still turn but
    // takes no walk or stance from the sheet.
    turnSpeaker(speaker);
    CharBehaviour();
    if (isLastRow()) return;
    std::string action = rowCell("iaction");
    const std::string target = rowCell("imove");
    // A target without an action still means a walk: "imove" naming a marker and "iaction" "-1"
    // are handled as action "01".
    if (target != "-1" && action == "-1") action = "01";
    if (action == "01" || action == "02") {
        engine::GameObject* point = underRoot("Pos/MovPos/" + target);
        if (!point || !speaker) {
            ELOG_ERROR("content error: cut-scene {} row {}: no {} to move (\"{}\" to \"Pos/MovPos/{}\")", _strSceneName,
                       _nCurTalkIdx, speaker ? "marker" : "speaker", path, target);
            return;
        }
        // The point is the marker's local position under "Pos/MovPos"; the action code picks the
        // clip played on the way.
        walkTo(speaker, point->transform()->localPosition(), Dir_Mgr::XmlToAni(action));
    } else if (action == "03" && isHeroId(speakerId)) {
        Dir_Mgr::_Instance().ReplaceCharDic(speakerId, true);
        // Class digit n is taken as hero n - 1, so class 2 is hero 1. This holds as long as the
        // scene places its heroes in class order. Digit 0 gives -1 and is turned away.
        const int position = Dir_Mgr::classDigit(speakerId) - 1;
        if (position < 0) return;
        if (auto* m = model(hero(static_cast<size_t>(position))))
            m->animationPlay(Dir_Mgr::_Instance().GetCharDicIdleState(speakerId));
    }
}

void Direction_3DBase::turnSpeaker(engine::GameObject* speaker) {
    const std::string cell = rowCell("idirection");
    // "-1" is the sheet's mark for no turn, so it cannot also stand for a turn of one degree back.
    if (cell == "-1") return;
    const std::optional<float> degrees = shell::CellNumber::toFloat(cell);
    if (!degrees) {
        ELOG_ERROR("content error: cut-scene {} row {}: \"idirection\" \"{}\" is not a number; the speaker does not turn",
                   _strSceneName, _nCurTalkIdx, cell);
        return;
    }
    if (!speaker) {
        ELOG_ERROR("content error: cut-scene {} row {}: no speaker at \"{}\" to turn", _strSceneName, _nCurTalkIdx,
                   BubbleChar());
        return;
    }
    engine::Vec3 e = speaker->transform()->localEulerAngles();
    // The turn is relative: two rows of 90 leave the speaker 180 degrees from where it began.
    e.y += *degrees;
    speaker->transform()->setLocalEulerAngles(e);
}

std::string Direction_3DBase::BubbleChar() {
    const std::string id = GetCharIdx();
    if (isHeroId(id)) return "Character/" + id;
    // The id appears twice because the group object and the model copied beneath it share a name.
    // A monster speaker is thus found as its group's own model, not as one standing on a marker.
    return "Pos/EnumyPos/" + id + "/" + id;
}

void Direction_3DBase::onDestroy() {
    _dicMonIdx.clear();
    Direction_Base::onDestroy();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Direction_3DBase)
