/*
 * Holds one follower of a user and converts it to and from JSON. Unlike an item, a follower keeps
 * its grade and takes its user key from the caller or from the stored record.
 */
#include "server/DefinedUserfollow.h"

#include "server/JsonFields.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

// Five of the parameters after the keys are plain int before the rate, so two swapped arguments
// still compile; check the order at each call.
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
    // Reading into locals fixes the order of the reads, which C++ leaves open for the arguments of
    // one call.
    std::string fKey = text(o, "f_key");
    int wearer = intFromText(o, "useHeroIndex");
    std::string owner = text(o, "key");
    int index = integer(o, "index");
    float rate = floatFromText(o, "rateOfIncrease");
    int grade = intFromText(o, "grade");
    int mine = intFromText(o, "useMineIndex");
    int count = intFromText(o, "strengthenCount");
    int limit = intFromText(o, "maxStrengthenCount");
    DefinedUserfollow f(std::move(fKey), std::move(owner), index, grade, wearer, mine, count, rate, limit);
    // The history is no constructor argument, so a newly made follower has the list's initial
    // value until it is set.
    f.strengthenHistory = intList(o, "strengthenHistory", false);
    return f;
}

}  // namespace server
