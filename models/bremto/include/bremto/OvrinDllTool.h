#pragma once
// The in-house library's process-wide store of named strings and flags, with message wrappers.
// Start-up makes the single instance; a later `create` keeps the first one and its contents. A
// name added twice or read without being there is a logged error that changes nothing (the read
// answers "" or false).
#include "engine/Value.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace models::bremto {

class OvrinDllTool {
public:
    static std::unique_ptr<OvrinDllTool> Instance;
    static void create();

    // The message methodName (with value) to go; a receiver is required.
    void sendMassage(engine::GameObject* go, const std::string& methodName, const engine::Value& value);
    void sendMassage(engine::GameObject* go, const std::string& methodName);

    void setStringtDic(const std::string& stringKey, const std::string& stringValue);
    std::string getStringDic(const std::string& stringkey) const;
    bool stringDicContainsKey(const std::string& stringKey) const { return stringDic.count(stringKey) > 0; }
    void stringDicRemove(const std::string& stringKey) { stringDic.erase(stringKey); }

    void setFlagKey(const std::string& flagKey, bool value);
    bool getFlagDic(const std::string& flagKey) const;
    bool flagDicContainsKey(const std::string& flagKey) const { return flagDic.count(flagKey) > 0; }
    void flagDicRevome(const std::string& flagKey) { flagDic.erase(flagKey); }

    std::map<std::string, std::string> stringDic;
    std::map<std::string, bool> flagDic;
};

}  // namespace models::bremto
