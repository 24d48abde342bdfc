#include "bremto/OvrinDllTool.h"

namespace models::bremto {

std::unique_ptr<OvrinDllTool> OvrinDllTool::Instance;

void OvrinDllTool::create() {
    if (!Instance) Instance = std::make_unique<OvrinDllTool>();
}

}  // namespace models::bremto
