/*
 * Keeps one shared instance with two tables, strings and flags, in which the first value set for a
 * key stays, and passes messages on to game objects after a null check. Instance is empty until
 * create has run.
 */
#include "bremto/OvrinDllTool.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace models::bremto {

std::unique_ptr<OvrinDllTool> OvrinDllTool::Instance;

// A repeated call keeps the present instance and with it the tables.
void OvrinDllTool::create() {
    if (!Instance) Instance = std::make_unique<OvrinDllTool>();
}

void OvrinDllTool::sendMassage(engine::GameObject* go, const std::string& methodName, const engine::Value& value) {
    if (!go) {
        ELOG_ERROR("OvrinDllTool: no object to send \"{}\" to", methodName);
        return;
    }
    go->sendMessage(methodName, value, true);
}

void OvrinDllTool::sendMassage(engine::GameObject* go, const std::string& methodName) {
    sendMassage(go, methodName, engine::Value());
}

// emplace leaves an existing entry alone: after "a" is set to "x", setting it to "y" is logged and
// "a" still reads "x".
void OvrinDllTool::setStringtDic(const std::string& stringKey, const std::string& stringValue) {
    if (!stringDic.emplace(stringKey, stringValue).second)
        ELOG_ERROR("OvrinDllTool: the string \"{}\" is set already; it stays \"{}\"", stringKey, stringDic[stringKey]);
}

std::string OvrinDllTool::getStringDic(const std::string& stringkey) const {
    auto it = stringDic.find(stringkey);
    if (it != stringDic.end()) return it->second;
    // The caller gets the same empty result as for a stored empty string; only the log tells them
    // apart.
    ELOG_ERROR("OvrinDllTool: no string \"{}\"", stringkey);
    return "";
}

void OvrinDllTool::setFlagKey(const std::string& flagKey, bool value) {
    if (!flagDic.emplace(flagKey, value).second) ELOG_ERROR("OvrinDllTool: the flag \"{}\" is set already", flagKey);
}

// An unknown flag reads as false and is logged.
bool OvrinDllTool::getFlagDic(const std::string& flagKey) const {
    auto it = flagDic.find(flagKey);
    if (it != flagDic.end()) return it->second;
    ELOG_ERROR("OvrinDllTool: no flag \"{}\"", flagKey);
    return false;
}

}  // namespace models::bremto
