/*
 * Casts the pointer into the scene each input frame and turns the result into mouse messages on
 * game objects. Between frames it remembers the collider under the pointer and the one that was
 * pressed, and a change in the first yields an exit and then an enter. The same pick also answers
 * Input when it asks for an object in the world.
 */
#include "engine/physics/PointerEvents.h"

#include "engine/GameObject.h"
#include "engine/HookOrder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace engine {

namespace {
void tell(const Ref<Collider>& c, const char* message) {
    if (c && c->gameObject()->activeInHierarchy()) c->gameObject()->sendMessage(message);
}
}  // namespace

PointerEvents::PointerEvents(World& w) : world_(w) {
    world_.addHook(Phase::Input, hookOrder::kPointerEvents, [this] { frame(); });
    world_.input().worldPicker = [this](Vec2 p) -> GameObject* {
        Collider* c = pick(p);
        return c ? c->gameObject() : nullptr;
    };
}

PointerEvents& PointerEvents::of(World& w) { return w.service<PointerEvents>(); }

Collider* PointerEvents::pick(Vec2 p) const {
    auto cams = RenderWorld::of(world_).cameras();
    auto& physics = PhysicsWorld::of(world_);
    // Cameras are tried from last to first and the first hit ends the search, so a hit through a
    // later camera hides what earlier ones would find.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        Camera* cam = *it;
        if (!cam->pixelRect().contains(p)) continue;
        Ray ray = cam->screenPointToRay({p.x, p.y, 0});
        RaycastHit hit;
        uint32_t mask = static_cast<uint32_t>(cam->cullingMask) & Physics::kDefaultRaycastLayers;
        if (physics.raycast(ray, hit, cam->farClipPlane - cam->nearClipPlane, mask)) return hit.collider;
    }
    return nullptr;
}

void PointerEvents::frame() {
    Input& in = world_.input();
    // No pointer yet: nothing is hovered or pressed, and there is no point to cast from.
    if (!in.pointerPlaced()) return;
    Ref<Collider> over(pick(in.mousePosition()));
    if (over.get() != hovered_.get()) {
        tell(hovered_, "onMouseExit");
        hovered_ = over;
        tell(hovered_, "onMouseEnter");
    }
    tell(hovered_, "onMouseOver");
    if (in.mouseButtonDown(0)) {
        // Assigned even when nothing is under the pointer, which clears an older target. Drag
        // messages then follow the pressed collider, even once the pointer has left it.
        pressed_ = over;
        tell(pressed_, "onMouseDown");
    } else if (in.mouseButton(0)) {
        tell(pressed_, "onMouseDrag");
    }
    if (in.mouseButtonUp(0) && pressed_) {
        Ref<Collider> was = pressed_;
        // Cleared before the messages go out, with was keeping the target. Pressing on A and
        // releasing over B sends A onMouseUp but not onMouseUpAsButton.
        pressed_.reset();
        tell(was, "onMouseUp");
        if (was.get() == over.get()) tell(was, "onMouseUpAsButton");
    }
}

}  // namespace engine
