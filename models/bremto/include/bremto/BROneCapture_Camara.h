#pragma once
// The library's single screen capture: each press of S captures the finished frame (it waits
// for the frame's end) as `fileName` + the running number + `fileName2`, counting on for as long
// as the component exists; relative names land in the storage folder's "shots/".
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class BROneCapture_Camara : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BROneCapture_Camara>& t);

    void start() override;
    engine::Routine update_();

    std::string fileName;
    std::string fileName2 = ".png";
    int superSize = 1;
    int i = 0;
};

}  // namespace models::bremto
