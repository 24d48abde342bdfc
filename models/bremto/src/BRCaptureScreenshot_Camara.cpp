/*
 * Takes numbered screenshots in a loop steered by three keys: one asks for a picture on every
 * pass, one for a picture after each timed wait, one for none. start sets the loop going, and the
 * routine starts itself again one frame after each pass. Both picture modes share the counter i.
 * The static capture writes a picture and advances whichever counter it is handed, so another
 * behaviour can use it with its own.
 */
#include "bremto/BRCaptureScreenshot_Camara.h"

#include "engine/Describe.h"
#include "engine/Input.h"
#include "engine/Screenshot.h"
#include "engine/World.h"

#include <filesystem>

namespace models::bremto {

void BRCaptureScreenshot_Camara::describe(engine::TypeInfo<BRCaptureScreenshot_Camara>& t) {
    t.base<engine::Behaviour>();
    t.field("fileName", &BRCaptureScreenshot_Camara::fileName);
    t.field("fileName2", &BRCaptureScreenshot_Camara::fileName2);
    t.field("i", &BRCaptureScreenshot_Camara::i);
    t.field("ftime", &BRCaptureScreenshot_Camara::ftime);
    t.field("superSize", &BRCaptureScreenshot_Camara::superSize);
    t.field("mode", &BRCaptureScreenshot_Camara::mode);
    t.routine("update", &BRCaptureScreenshot_Camara::update_);
}

// Prefix "cam", number 7 and suffix ".png" give "shots/cam7.png"; a name that is already an
// absolute path is used unchanged.
std::string BRCaptureScreenshot_Camara::pictureFile(const std::string& prefix, int number, const std::string& suffix) {
    const std::string name = prefix + std::to_string(number) + suffix;
    return std::filesystem::path(name).is_absolute() ? name : "shots/" + name;
}

void BRCaptureScreenshot_Camara::capture(engine::World& w, const std::string& prefix, int& number,
                                         const std::string& suffix, int superSize) {
    engine::Screenshot::take(w, pictureFile(prefix, number, suffix), superSize < 1 ? 1 : superSize);
    ++number;
}

void BRCaptureScreenshot_Camara::start() {
    i = 0;
    if (ftime == 0) ftime = 1;
    mode = capturemode::no;
    startRoutine("update");
}

engine::Routine BRCaptureScreenshot_Camara::update_() {
    const engine::Input& in = world().input();
    if (in.keyDown("a"))
        mode = capturemode::frame;
    else if (in.keyDown("b"))
        mode = capturemode::n;
    else if (in.keyDown("c"))
        mode = capturemode::no;
    if (mode == capturemode::frame) {
        capture(world(), fileName, i, fileName2, superSize);
    } else if (mode == capturemode::n) {
        // Keys are read once per pass, so none is read until this wait ends.
        co_await engine::wait::seconds(ftime);
        capture(world(), fileName, i, fileName2, superSize);
    }
    co_await engine::wait::nextFrame();
    startRoutine("update");
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BRCaptureScreenshot_Camara)
