#pragma once
// Battle results: a won battle pays its pending round gold, counts the clear, rates the time in
// stars, grants medals, points and honour, makes one drop and gives every hero the battle's
// experience. The reply is a `StageClearResult`. A result that cannot be booked whole (no record
// of the stage or tribute, a set-up row or cell missing) replies "" and changes nothing.
#include "server/RouteTable.h"

namespace server {

namespace routes {
// "k_idx", "d_idx", "s_idx", "c_time": a story stage; a first clear lets heroes join and may
// open the next territory or realm.
std::string stageResult(CLogicClients& s, const Request& r);
// "s_idx", "c_time": a tribute stage; a repeat clear drops a grade-1 accessory.
std::string tributeResult(CLogicClients& s, const Request& r);
// "k_idx", "m_idx", "s_idx", "c_time": a mission; its medal comes with every clear within "itime1".
std::string missionResult(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
