#pragma once
// The altar's follower draws and the forge's item draws.
#include "server/RouteTable.h"

namespace server {

namespace routes {
// "a_type" 1 honour / 2 diamonds, "m_type" 1 one draw / 2 five draws.
std::string followerGacha(CLogicClients& s, const Request& r);
// "s_type" 1 gold / 2 diamonds, "m_type" 1 and 2 weapons, 11 and 12 armour (one / five draws).
std::string itemGacha(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
