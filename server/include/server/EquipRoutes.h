#pragma once
// Items and followers going into and out of a hero's five slots, item sales for gold and
// inventory extensions for diamonds. The record key is the last segment of the keyed paths.
#include "server/RouteTable.h"

namespace server {

namespace routes {
// "h_idx", "eq_idx" (0 to 4): "1". The item that held the slot leaves the hero.
std::string itemEquip(CLogicClients& s, const Request& r);
std::string itemEquipOff(CLogicClients& s, const Request& r);
// "h_idx", "eq_idx" (0 to 4): "1". The follower that held the slot keeps its wearer.
std::string followerEquip(CLogicClients& s, const Request& r);
std::string followerEquipOff(CLogicClients& s, const Request& r);
// The item goes for its grade's "price"; "1" also when no item has the key.
std::string sellItem(CLogicClients& s, const Request& r);
// Five more slots for the "default" price: "1" when the diamonds exceed it, else "0".
std::string buyItemInv(CLogicClients& s, const Request& r);
std::string buyFollowerInv(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
