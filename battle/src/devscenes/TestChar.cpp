/*
 * Walks a test character in two legs, one step per frame, each leg a routine that starts itself
 * again until its stop is reached. After the first leg it hides the map texture and hands over to
 * TestCamera's look, which later starts move2; after the second it asks the camera to restart the
 * whole cycle.
 */
#include "battle/devscenes/TestChar.h"

#include "battle/devscenes/TestCamera.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace battle {

void TestChar::describe(engine::TypeInfo<TestChar>& t) {
    t.base<engine::Behaviour>();
    t.field("startPos", &TestChar::startPos);
    t.method("setStartPos", &TestChar::setStartPos);
    t.routine("move", &TestChar::move);
    t.routine("move2", &TestChar::move2);
}

void TestChar::start() {
    startPos = transform()->localPosition();
    startRoutine("move");
}

void TestChar::setStartPos() { transform()->setLocalPosition(startPos); }

// Tests the local x before stepping, so the last step may pass the bound. False means the stop is
// reached and nothing moved. The walk ends only if forward increases x.
bool TestChar::stepBelow(float bound) {
    engine::Transform* t = transform();
    if (t->localPosition().x >= bound) return false;
    t->setLocalPosition(t->localPosition() + t->forward() * kStep);
    return true;
}

engine::Routine TestChar::move() {
    co_await engine::wait::nextFrame();
    if (stepBelow(kFirstStop)) {
        startRoutine("move");
        co_return;
    }
    engine::GameObject* map = world().find("BattleMapRoot");
    if (!map) co_return;
    if (engine::Transform* tex = map->transform()->find("MapTexture")) tex->gameObject()->setActive(false);
    engine::Transform* cam = map->transform()->find("Mapinfo/Game Camera");
    if (auto* camera = cam ? cam->gameObject()->getComponent<TestCamera>() : nullptr)
        camera->startRoutine("look", camera->look(transform()));
}

engine::Routine TestChar::move2() {
    co_await engine::wait::nextFrame();
    if (stepBelow(kSecondStop)) {
        startRoutine("move2");
        co_return;
    }
    engine::GameObject* map = world().find("BattleMapRoot");
    engine::Transform* cam = map ? map->transform()->find("Mapinfo/Game Camera") : nullptr;
    if (auto* camera = cam ? cam->gameObject()->getComponent<TestCamera>() : nullptr) camera->stageReStart();
}

}  // namespace battle

ENGINE_DESCRIBED(battle::TestChar)
