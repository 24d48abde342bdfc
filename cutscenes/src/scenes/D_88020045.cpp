/*
 * Runs one 3D cut-scene whose steps are written in code instead of being read from a plan. start()
 * places the heroes and monsters, hides what must wait and starts the direction; after that
 * CharBehaviour acts on the current talk row. Row 11 starts the BattleScene routine, which holds
 * the speech bubble back until a camera clip has run, and row 12 starts Polymorph, which swaps
 * monster 0 for monster 1. The routines and the row steps share the actor lists filled during
 * start() and the _bMoveEndTalk flag, so the actors have to exist before the direction starts.
 */
#include "cutscenes/scenes/D_88020045.h"

#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"

namespace cutscenes {

namespace {

// Accepts null, so a failed lookup leaves that object out and the rest of the step still runs.
void show(engine::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

}  // namespace

// The names given here are the strings CharBehaviour passes to startRoutine, so a routine has to
// be renamed in both places.
void D_88020045::describe(engine::TypeInfo<D_88020045>& t) {
    t.base<Direction_3DScene>();
    t.routine("BattleScene", &D_88020045::BattleScene);
    t.routine("Polymorph", &D_88020045::Polymorph);
}

// The battle set is hidden before Init(), so it is out of sight even when the talk count is zero
// and the method returns early. In that case no actors are created.
void D_88020045::start() {
    _bEndBegaviour = true;
    _objBattleScene = underRoot(kBattleScene);
    if (!_objBattleScene) ELOG_ERROR("content error: cut-scene {} has no battle set \"{}\"", _strSceneName, kBattleScene);
    show(_objBattleScene.get(), false);
    Init();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    // Has to be set before AddCharacter: ChangeCharIdx reads it for each marker, and while it is
    // true the roster lookup is skipped in favour of the fixed story ids.
    _bStanding = true;
    _fRevisionBubbleY = kBubbleY;
    AddCharacter({std::begin(kClipCounts), std::end(kClipCounts)});
    // Acts on hero 0, so it can only come after AddCharacter has filled the hero list.
    perform(silent3D(hero3D(0)));
    CharDefaultStand();
    AddNpc();
    // Monster 1 stays hidden until Polymorph puts it in monster 0's place.
    show(monster(1), false);
    StartDirection();
}

// Turns a marker's id into the id of the model to copy. "-1" and ids that are not heroes come back
// unchanged. While _bStanding is false, a roster hero of the same class wins; otherwise the fixed
// table applies: "13010001" gives "13011004", "13070001" gives "13072005", and "13020001" stays as
// it is.
std::string D_88020045::ChangeCharIdx(const std::string& strCharIdx) const {
    if (strCharIdx == "-1" || !isHeroId(strCharIdx)) return strCharIdx;
    if (!_bStanding) {
        const int d = Dir_Mgr::classDigit(strCharIdx);
        // Class digits count from 1 and roster slots from 0, so digit 7 reads slot 6. A digit of 0
        // or less skips the roster.
        if (const shell::Char* owned = d > 0 ? rosterHero(d - 1) : nullptr)
            return shell::CellNumber::eightDigits(owned->DefIndex());
    }
    if (strCharIdx == "13010001" || strCharIdx == "13010004") return "13011004";
    if (strCharIdx == "13070001") return "13072005";
    return strCharIdx;
}

// Each child of "Pos/MyPos" is one hero: its name is the id, its transform the pose, and its place
// among the children the index that hero(n) uses later.
void D_88020045::AddCharacter(const std::vector<int>& narrCharAniCnt) {
    engine::Transform* markers = transform()->find("Pos/MyPos");
    if (!markers) {
        ELOG_ERROR("content error: cut-scene {} has no hero markers \"Pos/MyPos\"", _strSceneName);
        return;
    }
    for (int i = 0; i < markers->childCount(); ++i) {
        engine::Transform* marker = markers->child(i);
        const std::string id = ChangeCharIdx(marker->gameObject()->name());
        engine::GameObject* actor = copyActor(id, transform()->find("Character"));
        // A failed copy still adds a null entry. Without it the later heroes would move down one
        // index and the row steps would address the wrong actor.
        _lstCharTra.emplace_back(actor ? actor->transform() : nullptr);
        if (!actor) continue;
        actor->transform()->setLocalPosition(marker->localPosition());
        actor->transform()->setLocalEulerAngles(marker->localEulerAngles());
        actor->transform()->setLocalScale(marker->localScale());
        if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
        actor->setActive(true);
        auto* mover = actor->addComponent<Dir_NavMove>();
        mover->init();
        mover->_strKey = id;
        mover->_bCharacter = true;
        // The story's own weapons: the sword for class 1, the bow for class 7.
        const int digit = Dir_Mgr::classDigit(id);
        const char* weapon = digit == 7 ? "12021001" : digit == 1 ? "12011001" : nullptr;
        const size_t n = static_cast<size_t>(i);
        // Markers beyond the end of the list take the default count: with two entries, marker 2
        // gets kDefaultClipCount.
        const int clips = n < narrCharAniCnt.size() ? narrCharAniCnt[n] : kDefaultClipCount;
        // Without a weapon id the component is not even looked up, so classes other than 1 and 7
        // get no weaponSet call.
        if (auto* model = weapon ? actor->getComponent<models::MorvaneCharacters>() : nullptr) model->weaponSet(weapon, clips);
        Dir_Mgr::_Instance().AddCharDic(id, false);
    }
}

// Each child of "Pos/EnumyPos" names a monster and is also the object its copy is attached to, so
// a zero local pose puts the monster exactly on its marker. Failed copies are kept as null entries
// to hold the numbering.
void D_88020045::AddNpc() {
    engine::Transform* groups = transform()->find("Pos/EnumyPos");
    if (!groups) {
        ELOG_ERROR("content error: cut-scene {} has no monster markers \"Pos/EnumyPos\"", _strSceneName);
        return;
    }
    for (int g = 0; g < groups->childCount(); ++g) {
        engine::Transform* group = groups->child(g);
        engine::GameObject* actor = copyActor(group->gameObject()->name(), group);
        _lstMonTra.emplace_back(actor ? actor->transform() : nullptr);
        if (!actor) continue;
        actor->transform()->setLocalPosition({});
        actor->transform()->setLocalEulerAngles({});
        // The negative x mirrors the model: a scale of 2 becomes (-2, 2, 2).
        actor->transform()->setLocalScale({-_fCharScale, _fCharScale, _fCharScale});
        actor->setActive(true);
        // Monster 0 gets no mover, so it cannot be given a walk. Monsters 1 to 5 need one for row
        // 14.
        if (g > 0) {
            if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
            auto* mover = actor->addComponent<Dir_NavMove>();
            mover->init();
            mover->_bEndMove = false;
        }
        playOn(actor, "Idle01", nullptr, false);
    }
}

// Rows without a case have no step of their own here.
void D_88020045::CharBehaviour() {
    switch (_nCurTalkIdx) {
    case 8:
        perform(markSpeaker3D(true));
        perform(playSpeakerIdle3D(hero3D(0)));
        return;
    case 11:
        stopRoutine("CameraAni");
        // Holds the bubble back. BattleScene clears the flag after its wait, so it must be set
        // before the routine starts.
        _bMoveEndTalk = true;
        startRoutine("BattleScene");
        perform(moveSpeed3D(hero3D(0), kBattleSpeed));
        return;
    case 12:
        _fRevisionBubbleY = kLaterBubbleY;
        // Undoes what BattleScene did: the set goes, and hero 0 and monster 0, both hidden there,
        // come back, the hero lying down.
        show(_objBattleScene.get(), false);
        fallen();
        show(monster(0), true);
        perform(play3D(monster3D(0), "Idle03"));
        startRoutine("Polymorph");
        return;
    case 14:
        perform(turnAbout3D(monster3D(1)));
        perform(walk3D(monster3D(1), "Pos/MovPos/0002"));
        // Monsters 2 to 5 share monster 1's goal but carry after(1), so they set off behind it.
        for (int i = 2; i < 6; ++i) {
            perform(turnAbout3D(monster3D(i)));
            perform(walk3D(monster3D(i), "Pos/MovPos/0002").after(1));
        }
        return;
    default: return;
    }
}

// The hero lies at "Pos/MovPos/0001", its "Dead01" at the clip's end.
void D_88020045::fallen() {
    engine::GameObject* h = hero(0);
    engine::GameObject* marker = underRoot("Pos/MovPos/0001");
    if (!h) return;  // logged by the lookup
    // A missing marker is logged, and the hero still appears, at the position it already had.
    if (marker) h->transform()->setLocalPosition(marker->transform()->localPosition());
    else ELOG_ERROR("content error: cut-scene {} has no marker \"Pos/MovPos/0001\"", _strSceneName);
    show(h, true);
    auto* model = h->getComponent<models::MorvaneCharacters>();
    if (!model) return;
    model->animationPlay("Dead01");
    auto& hub = models::bremto::QDManager::my;
    // Without a hub this is an empty iterator. The next line tests the hub first, so the iterator
    // is never compared in that case.
    auto dead = hub ? hub->aniDic.find("Dead01") : decltype(hub->aniDic.end()){};
    if (!hub || dead == hub->aniDic.end() || !model->animationgroup) return;
    // Set after the play, which starts a stopped clip from its beginning.
    for (int i = 0; i < model->animationgroup->childCount(); ++i) {
        auto* clips = model->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>();
        if (engine::AnimationState* state = clips ? clips->state(dead->second) : nullptr) state->setNormalizedTime(1);
    }
}

// Shows the battle set in place of hero 0 and monster 0 for the length of the camera clip, then
// releases the bubble that row 11 held back.
engine::Routine D_88020045::BattleScene() {
    show(hero(0), false);
    show(monster(0), false);
    show(_objBattleScene.get(), true);
    engine::Animation* clips = cameraAnimation();
    engine::AnimationState* state = clips ? clips->state(kCameraClip) : nullptr;
    // Stays 0 when the clip is missing, so the wait adds no time and the talk carries on.
    float length = 0;
    if (state) {
        clips->play(kCameraClip);
        length = state->length();
    } else {
        ELOG_ERROR("content error: cut-scene {}: the direction camera has no clip \"{}\"; the bubble opens at once",
                   _strSceneName, kCameraClip);
    }
    co_await engine::wait::seconds(length);
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

// Shows the effect first and swaps the monsters kChangeSeconds later, while row 12 carries on.
// Monster 1 is the one row 14 walks away, so it has to be visible by then.
engine::Routine D_88020045::Polymorph() {
    show(underRoot(kEffect), true);
    co_await engine::wait::seconds(kChangeSeconds);
    show(monster(0), false);
    show(underRoot(kShadow), false);
    show(monster(1), true);
    perform(play3D(monster3D(1), "Idle03"));
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020045)
