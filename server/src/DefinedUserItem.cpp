/*
 * Holds one item of a user and converts it to and from JSON. i_key tells items apart, while key is
 * the same fixed user key for each item built here, so fromJson does not read it.
 */
#include "server/DefinedUserItem.h"

#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

// The grade is accepted but not stored; the parameter has no name because nothing uses it.
DefinedUserItem::DefinedUserItem(std::string i_key_, int index_, float rateOfIncrease_, int /*grade*/,
                                 int useHeroIndex_, int strengthenCount_, int maxStrengthenCount_)
    : i_key(std::move(i_key_)), key(kFixedUserKey), index(index_), rateOfIncrease(rateOfIncrease_),
      useHeroIndex(useHeroIndex_), strengthenCount(strengthenCount_), maxStrengthenCount(maxStrengthenCount_) {}

Json DefinedUserItem::toJson() const {
    Json j = Json::object();
    j["i_key"] = i_key;
    j["key"] = key;
    j["index"] = index;
    j["rateOfIncrease"] = jsonf::floatValue(rateOfIncrease);
    j["useHeroIndex"] = useHeroIndex;
    j["strengthenCount"] = strengthenCount;
    j["maxStrengthenCount"] = maxStrengthenCount;
    j["strengthenHistory"] = strengthenHistory;
    return j;
}

DefinedUserItem DefinedUserItem::fromJson(const Json& o) {
    using namespace jsonf;
    std::string key = text(o, "i_key");
    int index = integer(o, "index");
    float rate = floatFromText(o, "rateOfIncrease");
    int wearer = intFromText(o, "useHeroIndex");
    int count = intFromText(o, "strengthenCount");
    int limit = intFromText(o, "maxStrengthenCount");
    // The local key holds the stored i_key. The 0 fills the unused grade, as the record carries
    // none.
    DefinedUserItem item(std::move(key), index, rate, 0, wearer, count, limit);
    item.strengthenHistory = intList(o, "strengthenHistory", false);
    return item;
}

}  // namespace server
