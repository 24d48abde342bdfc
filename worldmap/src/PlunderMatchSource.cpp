/*
 * Finds an opponent for the plunder search in a JSON resource instead of asking a server. draw
 * loads the text, read checks and converts the whole list, and one defender is picked at random,
 * remembered and handed to Pillage. The checks return the first problem as text, with empty text
 * meaning the entry is usable. One bad defender makes the whole list unusable.
 */
#include "worldmap/PlunderMatchSource.h"

#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "worldmap/Pillage.h"

namespace worldmap {

namespace {

// Empty until the first successful draw. A failed draw leaves the previous defender here, and
// last() refers to this same object, so its content changes with the next draw.
std::optional<PlunderDefender> gLast;

// An empty array counts as a valid list; callers that need a certain length check it themselves.
bool intArray(const engine::Json& v) {
    if (!v.is_array()) return false;
    for (const auto& e : v)
        if (!e.is_number_integer()) return false;
    return true;
}

// One hero dictionary as the battle set-up reads it.
std::string heroProblem(const engine::Json& hero) {
    // The checks run from the outside in: presence first, then type, so that a value is read only
    // once its key is known to exist.
    if (!hero.is_object()) return "a hero is not an object";
    if (!hero.contains("index") || !hero["index"].is_number_integer()) return "a hero has no whole \"index\"";
    if (!hero.contains("level") || !hero["level"].is_number_integer()) return "a hero has no whole \"level\"";
    for (const char* key : {"addedStat", "equipItemindexs", "equipFollowerIndexs"})
        if (!hero.contains(key) || !intArray(hero[key])) return std::string("a hero's \"") + key + "\" is no list of whole numbers";
    // "addedStat" and "equipFollowerIndexs" may be empty, but this list needs at least two
    // entries, the weapon and the armour.
    if (hero["equipItemindexs"].size() < 2) return "a hero's \"equipItemindexs\" has no weapon and armour";
    return "";
}

std::string defenderProblem(const engine::Json& d) {
    if (!d.is_object()) return "a defender is not an object";
    // The nickname is checked before the rest because the later messages quote it to tell which
    // defender is at fault.
    if (!d.contains("nickname") || !d["nickname"].is_string() || d["nickname"].get<std::string>().empty())
        return "a defender has no nickname";
    if (!d.contains("league") || !d["league"].is_number_integer() || d["league"].get<int>() < 0 || d["league"].get<int>() > 4)
        return "defender \"" + d["nickname"].get<std::string>() + "\" has no league 0 to 4";
    if (!d.contains("map") || !d["map"].is_string()) return "defender \"" + d["nickname"].get<std::string>() + "\" has no map";
    if (!d.contains("heroes") || !d["heroes"].is_array() || d["heroes"].empty())
        return "defender \"" + d["nickname"].get<std::string>() + "\" has no heroes";
    for (const auto& hero : d["heroes"])
        if (std::string p = heroProblem(hero); !p.empty()) return "defender \"" + d["nickname"].get<std::string>() + "\": " + p;
    // A missing "user" yields the null default, which the object check then refuses.
    const engine::Json& user = d.value("user", engine::Json());
    if (!user.is_object()) return "defender \"" + d["nickname"].get<std::string>() + "\" has no player dictionary";
    // The index must be stored as text: "2" is accepted, a plain number 2 is not.
    const std::optional<int> hero = user.contains("selectedHero") && user["selectedHero"].is_string()
                                        ? engine::text::parseInt(user["selectedHero"].get<std::string>())
                                        : std::nullopt;
    // The index counts from 0, so with three heroes "2" passes and "3" is refused.
    if (!hero || *hero < 0 || *hero >= static_cast<int>(d["heroes"].size()))
        return "defender \"" + d["nickname"].get<std::string>() + "\" has no \"selectedHero\" among its heroes";
    if (!user.contains("defencePosision") || !intArray(user["defencePosision"]) || user["defencePosision"].size() != 96)
        return "defender \"" + d["nickname"].get<std::string>() + "\" has no 96-entry \"defencePosision\"";
    return "";
}

}  // namespace

// Gives either the complete list or nothing. On nullopt, error tells the reason. An empty
// "defenders" array is a success here; draw turns it down.
std::optional<std::vector<PlunderDefender>> PlunderMatchSource::read(const std::string& text, std::string& error) {
    std::string parseError;
    const std::optional<engine::Json> doc = engine::parseJson(text, &parseError);
    if (!doc) {
        error = "not JSON: " + parseError;
        return std::nullopt;
    }
    if (!doc->is_object() || !doc->contains("defenders") || !(*doc)["defenders"].is_array()) {
        error = "no list \"defenders\"";
        return std::nullopt;
    }
    std::vector<PlunderDefender> list;
    for (const auto& d : (*doc)["defenders"]) {
        // error doubles as the result of the check and is empty again after a good entry, so a
        // successful read leaves no stale message from this loop.
        error = defenderProblem(d);
        if (!error.empty()) return std::nullopt;
        PlunderDefender defender;
        defender.nickname = d["nickname"].get<std::string>();
        defender.league = d["league"].get<int>();
        defender.map = d["map"].get<std::string>();
        for (const auto& hero : d["heroes"]) defender.heroes.push_back(hero);
        // The dictionary is copied so that the defender's nickname can be written into it,
        // replacing one that may already be there. Copies of the defender then share this one
        // dictionary.
        auto user = std::make_shared<engine::Json>(d["user"]);
        (*user)["nickname"] = defender.nickname;
        defender.user = std::move(user);
        list.push_back(std::move(defender));
    }
    return list;
}

bool PlunderMatchSource::draw() {
    engine::World& world = engine::World::current();
    // The setting can name another file; kFile is the default.
    const std::string file = world.settings().getString(kFileSetting, kFile);
    auto asset = world.resources().loadText(file);
    if (!asset) {
        ELOG_ERROR("content error: no plunder defenders \"{}\"; the search finds no one", file);
        return false;
    }
    std::string error;
    const auto list = read(asset->text, error);
    // An empty list has to stop here, since the pick below needs at least one entry to point at.
    if (!list || list->empty()) {
        ELOG_ERROR("content error: the plunder defenders \"{}\" cannot be read ({}); the search finds no one", file,
                   list ? "the list is empty" : error);
        return false;
    }
    // The result is used directly as an index, so the upper bound must stay exclusive: three
    // defenders give range(0, 3) and indexes 0 to 2.
    const int pick = engine::Random::stream(kStream).range(0, static_cast<int>(list->size()));
    // Copied out because the list ends with this call; the log line and the hand-over read from
    // this lasting copy.
    gLast = (*list)[static_cast<size_t>(pick)];
    ELOG_INFO("plunder search: defender \"{}\" found (league {}, map \"{}\")", gLast->nickname, gLast->league, gLast->map);
    Pillage::handOverMatch(gLast->heroes, *gLast->user, "");
    return true;
}

const std::optional<PlunderDefender>& PlunderMatchSource::last() { return gLast; }

}  // namespace worldmap
