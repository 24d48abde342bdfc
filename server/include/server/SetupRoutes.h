#pragma once
// Battle set-up: the gold each round of a story, tribute or mission battle will pay. The amounts
// wait in `roundrate` until a result pays them; a set-up writes no file.
#include "server/RouteTable.h"

namespace server {

namespace routes {
// "k_idx", "d_idx", "s_idx": {"stageRoundRate": five amounts}.
std::string stageSetup(CLogicClients& s, const Request& r);
// "s_idx": {"tributeRoundRate": six amounts}.
std::string tributeSetup(CLogicClients& s, const Request& r);
// "k_idx", "m_idx", "s_idx": {"missionRoundRate": five amounts}.
std::string missionSetup(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
