#pragma once
// The rules of the user record, member registration and the reload routes.
#include "server/RouteTable.h"

namespace server {

namespace routes {
std::string userInfo(CLogicClients& s, const Request& r);
std::string nickname(CLogicClients& s, const Request& r);
std::string memberReg(CLogicClients& s, const Request& r);
std::string tutorialUpdate(CLogicClients& s, const Request& r);
std::string battlePosition(CLogicClients& s, const Request& r);
std::string followerReload(CLogicClients& s, const Request& r);
std::string morvaneReload(CLogicClients& s, const Request& r);
std::string tributeReload(CLogicClients& s, const Request& r);
std::string heroReload(CLogicClients& s, const Request& r);
std::string itemReload(CLogicClients& s, const Request& r);
std::string followerSave(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
