/*
 * Adds timed monster and hero moves to a 3D cut-scene. On certain rows CharBehaviour sets
 * _bMoveEndTalk to hold the bubble back and starts a routine; that routine clears the flag and
 * starts BubbleFadeIn when its moves are done.
 */
#include "cutscenes/scenes/D_88020016.h"

#include "cutscenes/Dir_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

void D_88020016::describe(engine::TypeInfo<D_88020016>& t) {
    t.base<Direction_3DScene>();
    t.routine("MonsterWalk", &D_88020016::MonsterWalk);
    t.routine("AppearMonster", &D_88020016::AppearMonster);
}

void D_88020016::CharBehaviour() {
    // The base goes first, so the CameraAni routine can be stopped afterwards and the bubble left
    // to the walk.
    Direction_3DScene::CharBehaviour();
    if (_nCurTalkIdx == 1 || _nCurTalkIdx == 2) {
        _bMoveEndTalk = true;
        stopRoutine("CameraAni");  // the clip plays on; the bubble is the walk's
        startRoutine("MonsterWalk");
    } else if (_nCurTalkIdx == kAppearRow) {
        stopRoutine("CameraAni");
        _nMonAppearStartIdx = kFirstAppearMarker;
        _bMoveEndTalk = true;
        startRoutine("AppearMonster");
    }
}

void D_88020016::BeforeBubble() {
    if (_nCurTalkIdx != kReadyRow) return;
    perform(markSpeaker3D(true));
    perform(playSpeakerIdle3D(hero3D(0)));
}

// The row is read after the wait, so it must not change meanwhile. Row 1 sends four heroes to
// markers 0003 to 0006 and turns the monster about; row 2 only turns the monster to 90 degrees.
engine::Routine D_88020016::MonsterWalk() {
    co_await engine::wait::seconds(kWalkSeconds);
    if (_nCurTalkIdx == 2) {
        perform(yaw3D(monster3D(0), 90));
    } else if (_nCurTalkIdx == 1) {
        const char* const targets[] = {"Pos/MovPos/0003", "Pos/MovPos/0004", "Pos/MovPos/0005", "Pos/MovPos/0006"};
        for (int i = 0; i < 4; ++i) perform(walk3D(hero3D(i), targets[i]));
        perform(turnAbout3D(monster3D(0)));
    }
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

// One run makes one monster, waits and starts the next run. _nMonCnt carries the progress between
// runs, and once it reaches kMonsters the bubble follows.
engine::Routine D_88020016::AppearMonster() {
    if (_nMonCnt >= kMonsters) {
        _bMoveEndTalk = false;
        startRoutine("BubbleFadeIn");
        co_return;
    }
    CreateMonster();
    co_await engine::wait::seconds(kAppearSeconds);
    ++_nMonCnt;
    // Each monster is a fresh run.
    stopRoutine("AppearMonster");
    startRoutine("AppearMonster");
}

void D_88020016::CreateMonster() {
    engine::Transform* markers = transform()->find("Pos/MovPos");
    // The third monster, with a count of 2, takes the marker two places after the first.
    const int index = _nMonAppearStartIdx + _nMonCnt;
    if (!markers || index >= markers->childCount()) {
        ELOG_ERROR("content error: cut-scene {}: no appearance marker {} under \"Pos/MovPos\"", _strSceneName, index);
        // The empty entry keeps the list positions of later monsters from shifting.
        _lstMonTra.emplace_back(nullptr);
        return;
    }
    engine::Transform* marker = markers->child(index);
    const engine::Vec3 s = marker->localScale();
    // Takes y and z from the marker but fixes x at -1: (2, 1.5, 1.5) becomes (-1, 1.5, 1.5). The
    // clips go to the last entry of the list.
    if (placeMonster(marker->gameObject()->name(), marker, {}, {}, {-1, s.y, s.z}, false))
        perform(play3D(monster3D(static_cast<int>(_lstMonTra.size()) - 1), "Summon01", "Idle01"));
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020016)
