#pragma once
// The defence deck: the deck save and the tower purchase. Both take the deck as "deck", a JSON
// array of the 96 entries (hero places 1 to 10 in entries 0 to 39, each "-1" or a hero the user
// owns; tower tiles in entries 40 to 95, each "-1" or a row of sheet "ecastleweapon"), and store
// it as the user record's "defencePosision". A deck of another shape stops the request
// (`RequestError`); nothing is stored.
#include "server/RouteTable.h"

#include <vector>

namespace server {

namespace routes {
// "deck": "1" once stored.
std::string defenceDeck(CLogicClients& s, const Request& r);
// "i_idx" (the tower's row), "deck": the tower must stand in the deck ("1029" otherwise) and the
// deck's towers fit the field level's budget ("1026" otherwise); the row's "igold" is taken from
// the user's gold ("1027" when short), then the deck is stored: "1".
std::string defenceBuy(CLogicClients& s, const Request& r);
}  // namespace routes

class DefenceDeck {
public:
    static constexpr int kEntries = 96;
    static constexpr int kFirstTowerEntry = 40;
    static constexpr int kNotInDeck = 1029;
    static constexpr int kOverBudget = 1026;
    static constexpr int kShortOfGold = 1027;

    // The checked deck of the form's "deck".
    static std::vector<int> read(const CLogicClients& s, const Form& form);
    // The build points of the deck's towers ("icost" of their rows).
    static int towerCost(const std::vector<int>& deck);
    // "icastleweaponcost" of sheet "fieldbuild" row 99011000 + the user's field level.
    static int budget(const CLogicClients& s);
};

}  // namespace server
