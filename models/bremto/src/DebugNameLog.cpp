/*
 * Offers a describable log method that writes the object's name and a text to the info log, with
 * "null" for empty text.
 */
#include "bremto/DebugNameLog.h"

#include "engine/Describe.h"
#include "engine/Log.h"

namespace models::bremto {

void DebugNameLog::describe(engine::TypeInfo<DebugNameLog>& t) {
    t.base<engine::Behaviour>();
    t.method("log", &DebugNameLog::log);
}

void DebugNameLog::log(std::string text) { ELOG_INFO("{} : {}", name(), text.empty() ? "null" : text); }

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::DebugNameLog)
