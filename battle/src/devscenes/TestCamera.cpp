/*
 * Runs the camera's part of a looping walk test. TestChar starts look at its first stop; look
 * glides the camera to the chosen view, holds it and sends the walker on with move2. At the second
 * stop the walker calls stageReStart, which puts both back and begins again. Two on-screen buttons
 * choose the view.
 */
#include "battle/devscenes/TestCamera.h"

#include "battle/devscenes/TestChar.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ImmediateGui.h"

namespace battle {

void TestCamera::describe(engine::TypeInfo<TestCamera>& t) {
    t.base<engine::Behaviour>();
    t.field("cameraState", &TestCamera::cameraState);
    t.field("startPos", &TestCamera::startPos);
    t.field("widthSize", &TestCamera::widthSize);
    t.field("heightSize", &TestCamera::heightSize);
    t.method("stageReStart", &TestCamera::stageReStart);
}

void TestCamera::start() {
    // Kept as the position that stageReStart returns to.
    startPos = transform()->localPosition();
    widthSize = static_cast<float>(world().screen().width);
    heightSize = static_cast<float>(world().screen().height);
    engine::ui::ImmediateGui::of(world()).add(*this, [this](engine::ui::ImmediateGui& gui) { onGui(gui); });
}

void TestCamera::onGui(engine::ui::ImmediateGui& gui) {
    // Sizes follow the screen as measured in start: 1280 by 720 gives buttons of 160 by 72. A
    // click only stores the state, which takes effect the next time look reads it.
    const float w = widthSize / 8, h = heightSize / 10;
    if (gui.button(0, 0, w, h, "forward")) {
        cameraState = CameraState::forward;
        ELOG_INFO("TestCamera: view forward");
    } else if (gui.button(0, h, w, h, "right")) {
        cameraState = CameraState::right;
        ELOG_INFO("TestCamera: view right");
    }
}

engine::Routine TestCamera::look(engine::Transform* walkerTransform) {
    // Held as a reference because the walker may be destroyed while the routine waits; it is
    // tested again after each wait.
    const engine::Ref<engine::Transform> walker(walkerTransform);
    co_await engine::wait::nextFrame();
    if (!walker) co_return;
    engine::tween::Args a;
    engine::Transform* me = transform();
    // The forward view moves 10 units ahead in the camera's local space. The other view is a world
    // position, 5 units in front of the walker and 0.5 up.
    if (cameraState == CameraState::forward) {
        a.amount = me->localPosition() + me->forward() * 10;
        a.isLocal = true;
    } else {
        a.amount = walker->position() + walker->forward() * 5 + walker->up() * 0.5f;
    }
    a.time = kGlide;
    if (engine::Transform* spine = walker->find(kSpine)) a.lookObject = engine::Ref<engine::GameObject>(spine->gameObject());
    a.lookTime = 0.03;
    engine::tween::moveTo(gameObject(), a);
    ELOG_INFO("TestCamera: looking {} at '{}'", cameraState == CameraState::forward ? "forward" : "right", walker->gameObject()->name());
    co_await engine::wait::seconds(kHold);
    if (!walker) co_return;
    if (auto* walk = walker->gameObject()->getComponent<TestChar>()) walk->startRoutine("move2");
}

void TestCamera::stageReStart() {
    engine::GameObject* player = world().find("Player");
    TestChar* walker = player ? player->getComponent<TestChar>() : nullptr;
    // Positions and the map texture are restored before the walk restarts, because move hides that
    // texture at its first stop. Without a walker the camera is still reset.
    if (walker) walker->setStartPos();
    transform()->setLocalPosition(startPos);
    transform()->setLocalEulerAngles({20, 0, 0});
    if (engine::GameObject* map = world().find("BattleMapRoot"))
        if (engine::Transform* tex = map->transform()->find("MapTexture")) tex->gameObject()->setActive(true);
    ELOG_INFO("TestCamera: the walk starts again");
    if (walker) walker->startRoutine("move");
}

}  // namespace battle

ENGINE_DESCRIBED(battle::TestCamera)
