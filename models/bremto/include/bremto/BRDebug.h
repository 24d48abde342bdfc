#pragma once
// A logging aid that writes only inside the engine's editor on one desktop system; this game
// never runs there, so `Log` writes nothing.
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class BRDebug : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BRDebug>& t);
    static void Log(const std::string& s);
};

}  // namespace models::bremto
