#include "bremto/OvrinDllTool.h"

std::unique_ptr<OvrinDllTool> OvrinDllTool::Instance;

void OvrinDllTool::create() {
    if (!Instance) Instance = std::make_unique<OvrinDllTool>();
}
