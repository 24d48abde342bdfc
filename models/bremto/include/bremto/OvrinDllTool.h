#pragma once
// The in-house library's process-wide store of named strings and flags. Start-up makes the
// single instance; a later `create` keeps the first one and its contents.
#include <map>
#include <memory>
#include <string>

namespace models::bremto {

class OvrinDllTool {
public:
    static std::unique_ptr<OvrinDllTool> Instance;
    static void create();

    std::map<std::string, std::string> stringDic;
    std::map<std::string, bool> flagDic;
};

}  // namespace models::bremto
