#include "server/DefinedUserItem.h"

#include "server/JsonFields.h"
#include "server/RecordKeys.h"

using engine::Json;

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
    DefinedUserItem item(text(o, "i_key"), integer(o, "index"), floatFromText(o, "rateOfIncrease"), 0,
                         intFromText(o, "useHeroIndex"), intFromText(o, "strengthenCount"),
                         intFromText(o, "maxStrengthenCount"));
    item.strengthenHistory = intList(o, "strengthenHistory", false);
    return item;
}
