/*
 * Places floating text labels from the shared pool at a viewport point of a camera. The first
 * overload spawns a label, sets its text and returns it, or null if there is no camera or no copy.
 * The second builds on it and starts PublicUILabel's move and fade, after which the label returns
 * itself to the pool.
 */
#include "shell/PublicUILabelView.h"

#include "shell/PublicLabeMovelInfo.h"
#include "shell/PublicUILabel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"

namespace shell {

namespace {

engine::Vec3 worldPoint(engine::Camera& camera, engine::Vec2 viewport) {
    return camera.viewportToWorldPoint({viewport.x, viewport.y, 0});
}

}  // namespace

engine::GameObject* PublicUILabelView::publicLabelView(const std::string& labelText, engine::Camera* viewCamera,
                                                       engine::Vec2 labelPos) {
    if (!viewCamera) {
        ELOG_ERROR("floating label \"{}\": no camera to place it by", labelText);
        return nullptr;
    }
    engine::World& world = viewCamera->world();
    auto* pool = engine::pool::Pool::shared(world);
    engine::Transform* copy = pool ? pool->spawn(kTemplate, viewCamera->transform()->parent()) : nullptr;
    if (!copy) return nullptr;
    // A reused copy still has the placement of its last run, so position, rotation and scale are
    // all set again.
    copy->setPosition(worldPoint(*viewCamera, labelPos));
    copy->setLocalRotation({});
    copy->setLocalScale({1, 1, 1});
    engine::GameObject* go = copy->gameObject();
    go->setActive(true);
    const int ui = world.tags().nameToLayer("UI");
    // A negative index means there is no "UI" layer, and layer 0 is used. This comes before
    // setLabelText, which copies the layer to the child.
    go->setLayer(ui < 0 ? 0 : ui);
    go->sendMessage("setLabelText", labelText);
    return go;
}

void PublicUILabelView::publicLabelView(const std::string& labelText, engine::Camera* viewCamera,
                                        engine::Vec2 labelPos, engine::Vec2 movePos, float moveTime) {
    engine::GameObject* go = publicLabelView(labelText, viewCamera, labelPos);
    if (!go) return;
    auto* label = go->getComponent<PublicUILabel>();
    if (!label) {
        ELOG_ERROR("content error: the template \"{}\" has no PublicUILabel", kTemplate);
        return;
    }
    // movePos is a viewport point like labelPos and goes through the same conversion.
    label->move(PublicLabeMovelInfo(worldPoint(*viewCamera, movePos), moveTime));
}

}  // namespace shell
