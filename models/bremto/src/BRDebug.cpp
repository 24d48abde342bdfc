/*
 * Log takes a message and drops it, so calling it produces no output.
 */
#include "bremto/BRDebug.h"

#include "engine/Describe.h"

namespace models::bremto {

void BRDebug::describe(engine::TypeInfo<BRDebug>& t) { t.base<engine::Behaviour>(); }

void BRDebug::Log(const std::string&) {}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BRDebug)
