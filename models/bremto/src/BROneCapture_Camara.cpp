/*
 * Takes one numbered screenshot per press of a key, through a routine that checks the key once per
 * pass and starts itself again a frame later. File naming, the lower limit on superSize and the
 * counting come from BRCaptureScreenshot_Camara::capture, which advances this object's own i.
 */
#include "bremto/BROneCapture_Camara.h"

#include "bremto/BRCaptureScreenshot_Camara.h"
#include "engine/Describe.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"

namespace models::bremto {

void BROneCapture_Camara::describe(engine::TypeInfo<BROneCapture_Camara>& t) {
    t.base<engine::Behaviour>();
    t.field("fileName", &BROneCapture_Camara::fileName);
    t.field("fileName2", &BROneCapture_Camara::fileName2);
    t.field("superSize", &BROneCapture_Camara::superSize);
    t.field("i", &BROneCapture_Camara::i);
    t.routine("update", &BROneCapture_Camara::update_);
}

void BROneCapture_Camara::start() { startRoutine("update"); }

engine::Routine BROneCapture_Camara::update_() {
    if (world().input().keyDown("s")) {
        // The picture is taken only once the frame has ended, so it shows that frame complete.
        co_await engine::wait::endOfFrame();
        BRCaptureScreenshot_Camara::capture(world(), fileName, i, fileName2, superSize);
        if (engine::platform::Platform::current().isEditor()) ELOG_INFO("One Capture Complite");
    }
    co_await engine::wait::nextFrame();
    startRoutine("update");
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BROneCapture_Camara)
