#pragma once
// Where the plunder search finds its defenders: the content file "Plunder/defenders" (under
// Resources; the setting "plunderDefenders" names another), a list of demo defenders, each with a nickname, a plunder league (0..4), the name of
// its plunder map scene, its heroes (the battle set-up's per-hero dictionaries) and its player
// dictionary ("selectedHero", "defencePosision"). `draw` picks one from the random stream
// "plunder-match" and hands it to `Pillage`; a missing or malformed file is a content error and
// hands nothing over, so the search goes on searching.
#include "engine/JsonFwd.h"

#include <memory>

#include <optional>
#include <string>
#include <vector>

namespace worldmap {

struct PlunderDefender {
    std::string nickname;
    int league = 0;
    std::string map;
    std::vector<engine::Json> heroes;
    // The player dictionary, with "nickname" added.
    std::shared_ptr<const engine::Json> user;
};

class PlunderMatchSource {
public:
    static constexpr const char* kFile = "Plunder/defenders";
    // The settings key of another defenders' file (a content pack's own).
    static constexpr const char* kFileSetting = "plunderDefenders";
    static constexpr const char* kStream = "plunder-match";

    // The defenders of the file's text; none (with the reason in `error`) when it is malformed.
    static std::optional<std::vector<PlunderDefender>> read(const std::string& text, std::string& error);
    // One defender of the content file handed over to `Pillage` with its nickname in the player
    // dictionary; false (logged) when the file is missing, malformed or empty.
    static bool draw();
    // The defender handed over last, for its league and map.
    static const std::optional<PlunderDefender>& last();
};

}  // namespace worldmap
