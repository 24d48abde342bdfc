#pragma once
// Feeding one follower or item into another: two of one grade combine into a new one, two of
// different grades strengthen the higher with the lower. The grades decide, not the path.
#include "server/RouteTable.h"

namespace server {

namespace routes {
// "f_keyA", "f_keyB"; priced in honour.
std::string followerStren(CLogicClients& s, const Request& r);
// "i_keyA", "i_keyB", weapons and armour only (the kind follows the first item); priced in gold.
std::string itemStren(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
