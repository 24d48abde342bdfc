/*
 * Checks a defence deck sent with a request and stores it on the user record, either by itself or
 * together with a tower purchase. Both routes go through DefenceDeck::read, which throws
 * RequestError before the record is touched, so a stored deck has passed its checks. A purchase
 * then tests in order that the tower is in the deck, that the deck's towers fit the budget and
 * that the gold covers the price. The first test that fails answers with its own code and changes
 * nothing.
 */
#include "server/DefenceRoutes.h"

#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

// A deck names a hero by its number, the hero record's index + 1.
bool ownsHero(const CLogicClients& s, int number) {
    return std::any_of(s.heroinfo.begin(), s.heroinfo.end(), [number](const auto& h) { return h.index + 1 == number; });
}

bool isTowerRow(int row) { return ServerSheets::hasRow("ecastleweapon", "idataindex", std::to_string(row)); }

}  // namespace

std::vector<int> DefenceDeck::read(const CLogicClients& s, const Form& form) {
    const std::string& text = form.text("deck");
    const auto parsed = engine::parseJson(text);
    if (!parsed || !parsed->is_array() || parsed->size() != kEntries)
        throw RequestError("deck", "the deck is not a list of 96 entries");
    std::vector<int> deck;
    deck.reserve(kEntries);
    for (const auto& e : *parsed) {
        // The range is tested on the 64-bit value because the cast below would not keep a larger
        // one: 2147483648 is refused here. -1 is the lowest value let through and marks an empty
        // entry.
        if (!e.is_number_integer() || e.get<int64_t>() < -1 || e.get<int64_t>() > std::numeric_limits<int>::max())
            throw RequestError("deck", "a deck entry is not a number: " + e.dump());
        deck.push_back(static_cast<int>(e.get<int64_t>()));
    }
    for (int i = 0; i < kEntries; ++i) {
        const int v = deck[static_cast<size_t>(i)];
        if (v == -1) continue;
        // Entries before kFirstTowerEntry are hero numbers, so 1 names the hero whose index is 0;
        // the later ones are tower rows.
        if (i < kFirstTowerEntry && !ownsHero(s, v))
            throw RequestError("deck", "entry " + std::to_string(i) + " names no hero of the user: " + std::to_string(v));
        if (i >= kFirstTowerEntry && !isTowerRow(v))
            throw RequestError("deck", "entry " + std::to_string(i) + " names no tower row: " + std::to_string(v));
    }
    return deck;
}

int DefenceDeck::towerCost(const std::vector<int>& deck) {
    int cost = 0;
    // Towers are counted per entry, so the same row placed twice costs twice.
    for (size_t i = kFirstTowerEntry; i < deck.size(); ++i)
        if (deck[i] != -1) cost += ServerSheets::intWhere("ecastleweapon", "idataindex", deck[i], "icost");
    return cost;
}

int DefenceDeck::budget(const CLogicClients& s) {
    // The row number is the base plus the level: field level 3 reads row 99011003.
    return ServerSheets::intWhere("fieldbuild", "idataindex", 99011000 + s.userinfo.fieldLevel, "icastleweaponcost");
}

namespace routes {

std::string defenceDeck(CLogicClients& s, const Request& r) {
    s.userinfo.defencePosision = DefenceDeck::read(s, r.form);
    s.writeUserInfo();
    return "1";
}

std::string defenceBuy(CLogicClients& s, const Request& r) {
    const int row = r.form.integer("i_idx");
    std::vector<int> deck = DefenceDeck::read(s, r.form);
    // The search skips the hero entries, where an equal number would mean a hero and not this
    // tower.
    if (std::find(deck.begin() + DefenceDeck::kFirstTowerEntry, deck.end(), row) == deck.end()) {
        ELOG_INFO("tower purchase: tower {} is not in the deck", row);
        return std::to_string(DefenceDeck::kNotInDeck);
    }
    if (DefenceDeck::towerCost(deck) > DefenceDeck::budget(s)) {
        ELOG_INFO("tower purchase: the deck's towers cost more than the field level allows");
        return std::to_string(DefenceDeck::kOverBudget);
    }
    const int price = ServerSheets::intWhere("ecastleweapon", "idataindex", row, "igold");
    // Gold equal to the price is enough and leaves 0.
    if (s.userinfo.gold < price) {
        ELOG_INFO("tower purchase: {} gold is short of the price {}", s.userinfo.gold, price);
        return std::to_string(DefenceDeck::kShortOfGold);
    }
    // Gold and deck change only after the last test, and one write saves both.
    s.userinfo.gold -= price;
    s.userinfo.defencePosision = std::move(deck);
    s.writeUserInfo();
    return "1";
}

}  // namespace routes

}  // namespace server
