/*
 * Drives three dialogue rows: hero 2 turns on kTurnRow, the summoner appears on kAppearRow, and
 * kSummonRow brings in a group of monsters one by one. For the last, CharBehaviour fills
 * _vecarrMonPos and starts AppearMonster. Each run of that routine creates one monster, waits,
 * raises _nMonCnt and starts itself again. Once the count reaches kSummons, it opens the row's
 * bubble.
 */
#include "cutscenes/scenes/D_88020026.h"

#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace cutscenes {

namespace {

constexpr float kGround = 0.175f;
// Listed in order of appearance: the first monster stands at x 4.2, z -2.5, the second at x 4, z
// -0.5.
constexpr engine::Vec3 kPlaces[D_88020026::kSummons] = {
    {4.2f, kGround, -2.5f}, {4, kGround, -0.5f}, {3.2f, kGround, -1.8f}, {3.4f, kGround, -3.8f}, {4.4f, kGround, -4.5f}};

}  // namespace

void D_88020026::describe(engine::TypeInfo<D_88020026>& t) {
    t.base<Direction_2DScene>();
    t.field("_nMonCnt", &D_88020026::_nMonCnt);
    t.routine("AppearMonster", &D_88020026::AppearMonster);
}

void D_88020026::afterSetUp() {
    // Kept out of sight until kAppearRow activates it again.
    if (engine::GameObject* summoner = monster(0)) summoner->setActive(false);
}

void D_88020026::CharBehaviour() {
    Direction_2DScene::CharBehaviour();
    if (_nCurTalkIdx == kTurnRow) {
        // Hero 2 faces 40 with hero 3's other two angles.
        engine::GameObject* turning = hero(2);
        engine::GameObject* model = hero(3);
        if (turning && model) {
            const engine::Vec3 e = model->transform()->localEulerAngles();
            turning->transform()->setLocalEulerAngles({e.x, 40, e.z});
        }
    } else if (_nCurTalkIdx == kAppearRow) {
        if (engine::GameObject* summoner = monster(0)) {
            summoner->setActive(true);
            playOwnAnimation(summoner, "Summon01");
            playOwnAnimation(summoner, "Idle01", true);
        }
    } else if (_nCurTalkIdx == kSummonRow) {
        stopRoutine("CameraAni");
        _bMoveEndTalk = true;
        for (int i = 0; i < kSummons; ++i) _vecarrMonPos[static_cast<size_t>(i)] = kPlaces[i];
        startRoutine("AppearMonster");
    }
}

void D_88020026::CreateMonster() {
    engine::GameObject* actor = copyActor(kSummoned, transform()->find("Monster"));
    // Runs before the null test, so a failed copy still takes a slot, as a null entry. The list
    // stays in step with the count, and readers must test its entries.
    _lstMonTra.emplace_back(actor ? actor->transform() : nullptr);
    if (!actor) return;
    // Inactive while it is being placed, so it does not show up at the template's position first.
    actor->setActive(false);
    engine::Transform* t = actor->transform();
    // _nMonCnt is both the count so far and the index of the next place, which is why
    // AppearMonster raises it only after this call.
    t->setLocalPosition(_vecarrMonPos[static_cast<size_t>(_nMonCnt)]);
    t->setLocalEulerAngles({0, -90, 0});
    // A negative x scale mirrors the model.
    t->setLocalScale({-1, 1, 1});
    actor->setActive(true);
    // Added only where the copy has no agent of its own, so that there are never two, and after
    // placing, so that it starts from the final position.
    if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
    auto* mover = actor->addComponent<Dir_NavMove>();
    mover->init();
    mover->_bEndMove = false;
    playOwnAnimation(actor, "Summon01");
    playOwnAnimation(actor, "Idle01", true);
}

engine::Routine D_88020026::AppearMonster() {
    if (_nMonCnt < kSummons) {
        CreateMonster();
        co_await engine::wait::seconds(kSummonSeconds);
        ++_nMonCnt;
        // The next monster gets a fresh run under the same name, and co_return ends this one. The
        // run that finds the count at kSummons creates nothing and only opens the bubble.
        stopRoutine("AppearMonster");
        startRoutine("AppearMonster");
        co_return;
    }
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020026)
