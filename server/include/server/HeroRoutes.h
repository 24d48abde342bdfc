#pragma once
// A hero's own record: stat points spent and reset, skills put into and taken out of the five
// skill slots, and the follower the opening questionnaire gives.
#include "server/RouteTable.h"

namespace server {

namespace routes {
// The first hero whose number is the form's `formKey`; none is a RequestError.
DefinedUserHero& heroNamed(CLogicClients& s, const Request& r, const char* formKey);

// "h_seq", "st_str", "st_con", "st_cha", "st_int": the hero's four spent stat points as an array.
std::string editHero(CLogicClients& s, const Request& r);
// "h_idx": the spent points go back, for 10 diamonds; replies "".
std::string initHero(CLogicClients& s, const Request& r);
// "h_idx", "eq_idx" (0 to 4), "s_idx": "1".
std::string equipSkill(CLogicClients& s, const Request& r);
// "h_idx", "eq_idx" (0 to 4): "1".
std::string equipSkillOff(CLogicClients& s, const Request& r);
// "select" 1 to 4: {"reward1": the new follower, "reward2": null}.
std::string selectionReward(CLogicClients& s, const Request& r);
}  // namespace routes

}  // namespace server
