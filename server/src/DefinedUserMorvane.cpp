/*
 * Converts a morvane record, which is an index and a list of dominions, to JSON and back. Each
 * dominion converts itself, so its format stays with its own type, and the list keeps its order
 * both ways.
 */
#include "server/DefinedUserMorvane.h"

#include "server/JsonFields.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

DefinedUserMorvane::DefinedUserMorvane(int morvaneIndex_) : morvaneIndex(morvaneIndex_) {}

Json DefinedUserMorvane::toJson() const {
    Json j = Json::object();
    j["morvaneIndex"] = morvaneIndex;
    Json list = Json::array();
    for (auto& d : dominionList) list.push_back(d.toJson());
    j["dominionList"] = std::move(list);
    return j;
}

DefinedUserMorvane DefinedUserMorvane::fromJson(const Json& o) {
    DefinedUserMorvane m(jsonf::integer(o, "morvaneIndex"));
    for (auto& d : jsonf::array(o, "dominionList")) m.dominionList.push_back(dominion::fromJson(d));
    return m;
}

}  // namespace server
