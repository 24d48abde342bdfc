#pragma once
// A logging aid: `log(name)` writes the object's name, " : " and name ("null" for an empty one).
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class DebugNameLog : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DebugNameLog>& t);
    void log(std::string text);
};

}  // namespace models::bremto
