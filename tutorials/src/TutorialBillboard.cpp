/*
 * Copies the main camera's rotation onto its own object in each late update, so the object faces
 * the viewer; without a main camera nothing changes.
 */
#include "tutorials/TutorialBillboard.h"

#include "engine/Describe.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace tutorials {

void TutorialBillboard::describe(engine::TypeInfo<TutorialBillboard>& t) { t.base<engine::Behaviour>(); }

void TutorialBillboard::lateUpdate() {
    if (engine::Camera* camera = engine::Camera::main()) transform()->setRotation(camera->transform()->rotation());
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialBillboard)
