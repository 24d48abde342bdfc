/*
 * Ties four component classes to the names by which content asks for them, so changing a string
 * here breaks content that uses it. BattleUnit is left out: its pure virtual methods mean it
 * cannot be created itself.
 */
#include "models/Module.h"

#include "bremto/Module.h"
#include "engine/Describe.h"
#include "models/CAnimationCallBack.h"
#include "models/CameraZoomMover.h"
#include "models/CDummyCallback.h"
#include "models/MorvaneCharacters.h"

namespace models {

void registerTypes() {
    bremto::registerTypes();
    engine::registerComponent<models::CAnimationCallBack>("CAnimationCallBack");
    engine::registerComponent<models::CDummyCallback>("CDummyCallback");
    engine::registerComponent<models::CameraZoomMover>("CameraZoomMover");
    engine::registerComponent<models::MorvaneCharacters>("MorvaneCharacters");
}

}  // namespace models
