#pragma once
// A realm the player has opened ("MorvaneInfo.dat"), with its territories.
#include "server/dominion.h"

#include "engine/JsonFwd.h"

#include <vector>

namespace server {

class DefinedUserMorvane {
public:
    DefinedUserMorvane() = default;
    explicit DefinedUserMorvane(int morvaneIndex);

    engine::Json toJson() const;
    static DefinedUserMorvane fromJson(const engine::Json& o);

    int morvaneIndex = 0;
    std::vector<dominion> dominionList;
};

}  // namespace server
