#include "server/DefinedUserfollow.h"

#include "server/JsonFields.h"

using engine::Json;

DefinedUserfollow::DefinedUserfollow(std::string f_key_, std::string key_, int index_, int grade_, int useHeroIndex_,
                                     int useMineIndex_, int strengthenCount_, float rateOfIncrease_,
                                     int maxStrengthenCount_)
    : f_key(std::move(f_key_)), key(std::move(key_)), index(index_), rateOfIncrease(rateOfIncrease_), grade(grade_),
      useHeroIndex(useHeroIndex_), useMineIndex(useMineIndex_), strengthenCount(strengthenCount_),
      maxStrengthenCount(maxStrengthenCount_) {}

Json DefinedUserfollow::toJson() const {
    Json j = Json::object();
    j["f_key"] = f_key;
    j["key"] = key;
    j["index"] = index;
    j["rateOfIncrease"] = jsonf::floatValue(rateOfIncrease);
    j["grade"] = grade;
    j["useHeroIndex"] = useHeroIndex;
    j["useMineIndex"] = useMineIndex;
    j["strengthenCount"] = strengthenCount;
    j["maxStrengthenCount"] = maxStrengthenCount;
    j["strengthenHistory"] = strengthenHistory;
    return j;
}

DefinedUserfollow DefinedUserfollow::fromJson(const Json& o) {
    using namespace jsonf;
    DefinedUserfollow f(text(o, "f_key"), text(o, "key"), integer(o, "index"), intFromText(o, "grade"),
                        intFromText(o, "useHeroIndex"), intFromText(o, "useMineIndex"),
                        intFromText(o, "strengthenCount"), floatFromText(o, "rateOfIncrease"),
                        intFromText(o, "maxStrengthenCount"));
    f.strengthenHistory = intList(o, "strengthenHistory", false);
    return f;
}
