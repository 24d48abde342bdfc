#pragma once
// The one weighted drop of a battle result: a follower, a weapon, an armour or an accessory,
// walked in this order with the chances summed as the draws do.
#include "server/DefinedUserItem.h"
#include "server/DefinedUserfollow.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace server {

class CLogicClients;

class BattleDrop {
public:
    // Classes and chances of the four kinds (follower, weapon, armour, accessory).
    struct Table {
        std::array<int, 4> grades{};
        std::array<float, 4> chances{};
    };

    // The reward columns' drop of a set-up row with that suffix; a chance of -1 counts as 0.
    // Throws SheetError.
    static Table read(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                      const std::string& suffix);

    // Rolls the drop and makes its record, changing nothing yet. A kind hit without candidate
    // rows drops nothing. Throws SheetError.
    static BattleDrop roll(CLogicClients& s, const Table& table);

    // Appends the record to its list.
    void book(CLogicClients& s) const;

    const std::string& key() const;
    int dataIndex() const;
    bool dropped() const { return follower_.has_value() || item_.has_value(); }

private:
    std::optional<DefinedUserfollow> follower_;
    std::optional<DefinedUserItem> item_;
};

}  // namespace server
