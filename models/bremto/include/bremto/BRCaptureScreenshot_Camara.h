#pragma once
// The library's continuous screen capture on keys: A captures every frame, B once every `ftime`
// seconds of game time (a key is noticed only at the end of the running interval), C stops. The
// pictures are `fileName` + the running number + `fileName2`, numbered from 0 each time the
// component starts; a relative name lands in the storage folder's "shots/".
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class BRCaptureScreenshot_Camara : public engine::Behaviour {
public:
    enum class capturemode { no = 0, frame = 1, n = 2 };
    static void describe(engine::TypeInfo<BRCaptureScreenshot_Camara>& t);

    void start() override;
    engine::Routine update_();

    // The file of picture `number` for a prefix and a suffix: relative names go under "shots/".
    static std::string pictureFile(const std::string& prefix, int number, const std::string& suffix);
    // Asks the engine for a picture of this frame and counts on.
    static void capture(engine::World& w, const std::string& prefix, int& number, const std::string& suffix, int superSize);

    std::string fileName;
    std::string fileName2 = ".png";
    int i = 0;
    float ftime = 0;
    int superSize = 1;
    capturemode mode = capturemode::no;
};

}  // namespace models::bremto
