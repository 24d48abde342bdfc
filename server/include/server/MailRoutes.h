#pragma once
// Mail and grants: the mail box and its rewards, achievement rewards, the currency exchange and
// coupon grants, the coupon box's cheat level, the representative hero, the client's tribute
// save, the stored review and coupon records, formation strengthening and skill learning.
#include "server/RouteTable.h"

namespace server {

namespace routes {
std::string mailList(CLogicClients& s, const Request& r);
// "m_key": grants the mail's reward and removes it; the reply is the mail with the granted
// record's key and the reward type.
std::string mailReceive(CLogicClients& s, const Request& r);
std::string chargeGold(CLogicClients& s, const Request& r);
std::string chargeHonor(CLogicClients& s, const Request& r);
std::string chargePackage(CLogicClients& s, const Request& r);
std::string cheatLevel(CLogicClients& s, const Request& r);
// "index": "1" once granted, "0" when already rewarded (nothing written).
std::string achievementReward(CLogicClients& s, const Request& r);
std::string representHero(CLogicClients& s, const Request& r);
std::string tributeSave(CLogicClients& s, const Request& r);
std::string reviewLoad(CLogicClients& s, const Request& r);
std::string reviewSave(CLogicClients& s, const Request& r);
std::string couponLoad(CLogicClients& s, const Request& r);
std::string couponSave(CLogicClients& s, const Request& r);
// "position": the nine levels after the raise.
std::string positionStrengthen(CLogicClients& s, const Request& r);
// "h_idx", "s_idx": "1".
std::string skillLearn(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
