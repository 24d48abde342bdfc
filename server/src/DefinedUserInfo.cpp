#include "server/DefinedUserInfo.h"

#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "server/ServerErrors.h"

using engine::Json;

namespace {
std::vector<int> defaultDefence() {
    std::vector<int> v = {1, 1, 1, 1, 2, 2, 2, 2, -1, -1, -1, -1, 3, 3, 3, 3};
    v.resize(96, -1);
    return v;
}

Json optionalText(const std::optional<std::string>& t) { return t ? Json(*t) : Json(nullptr); }

// Stored lists replace the record's only when they hold something.
void loadList(const Json& o, const char* key, std::vector<int>& into) {
    std::vector<int> v = jsonf::intList(o, key);
    if (!v.empty()) into = std::move(v);
}
}  // namespace

DefinedUserInfo::DefinedUserInfo() : DefinedUserInfo(UserDefaults{}) {}

DefinedUserInfo::DefinedUserInfo(const UserDefaults& d)
    : key(kFixedUserKey),
      gold(d.gold),
      honor(d.honor),
      diamond(d.diamond),
      raidTicket(d.raidTicket),
      plunderTicket(d.plunderTicket),
      defencePosision(defaultDefence()),
      battlePosition{-1, -1, -1, -1, -1, -1, 1, 0, -1},
      battlePositionLevel(9, 1),
      skillPoint(d.skillPoint),
      statePoint(d.statePoint),
      fameRatings(d.fameRatings),
      registrationId(d.registrationId) {}

Json DefinedUserInfo::toJson() const {
    Json j = Json::object();
    j["key"] = key;
    j["id"] = id;
    j["regDate"] = regDate;
    j["attendanceCount"] = attendanceCount;
    j["conDate"] = conDate;
    j["nickname"] = nickname;
    j["gold"] = gold;
    j["honor"] = honor;
    j["diamond"] = diamond;
    j["potion"] = potion;
    j["raidTicket"] = raidTicket;
    j["plunderCount"] = plunderCount;
    j["plunderTicket"] = plunderTicket;
    j["plunderScorePer"] = jsonf::floatValue(plunderScorePer);
    j["defencePosision"] = defencePosision;
    j["introSelection"] = introSelection;
    j["isReview"] = isReview;
    j["isVIP"] = isVIP;
    j["isDef"] = isDef;
    j["isPlunder"] = isPlunder;
    j["inProgressSufferPlunder"] = inProgressSufferPlunder;
    j["defTime"] = optionalText(defTime);
    j["battlePosition"] = battlePosition;
    j["tutorialInfos"] = tutorialInfos;
    j["battlePositionLevel"] = battlePositionLevel;
    j["mineLevel"] = mineLevel;
    j["territoryLevel"] = territoryLevel;
    j["territoryUpgradeTime"] = optionalText(territoryUpgradeTime);
    j["fieldLevel"] = fieldLevel;
    j["castleGateLevel"] = castleGateLevel;
    j["rampartLevel"] = rampartLevel;
    j["castleGateHp"] = castleGateHp;
    j["skillPoint"] = skillPoint;
    j["statePoint"] = statePoint;
    j["buildPoint"] = buildPoint;
    j["fameRatings"] = fameRatings;
    j["itemInvBuyCount"] = itemInvBuyCount;
    j["followerInvBuyCount"] = followerInvBuyCount;
    j["selectedHero"] = selectedHero;
    j["achievementRewardsHistory"] = achievementRewardsHistory;
    j["limitedItemHistory"] = limitedItemHistory;
    j["presentGachaHistory"] = presentGachaHistory;
    j["obtainMedal"] = obtainMedal;
    Json mail = Json::array();
    for (auto& m : wholeMailHistory) mail.push_back(m.toJson());
    j["wholeMailHistory"] = std::move(mail);
    j["receiveDateOfPlunderRank"] = receiveDateOfPlunderRank;
    j["receiveDateOfFameRank"] = receiveDateOfFameRank;
    j["accumulatedAmount"] = accumulatedAmount;
    j["isBlock"] = isBlock;
    j["isCoupon"] = isCoupon;
    j["registrationId"] = registrationId;
    j["device"] = device;
    j["clanKey"] = optionalText(clanKey);
    return j;
}

void DefinedUserInfo::load(const Json& o) {
    if (!o.is_object()) throw FileFormatError("the user record is not an object");
    using namespace jsonf;
    accumulatedAmount = integer(o, "accumulatedAmount");
    attendanceCount = integer(o, "attendanceCount");
    buildPoint = integer(o, "buildPoint");
    castleGateHp = integer(o, "castleGateHp");
    castleGateLevel = integer(o, "castleGateLevel");
    diamond = integer(o, "diamond");
    fameRatings = integer(o, "fameRatings");
    fieldLevel = integer(o, "fieldLevel");
    followerInvBuyCount = integer(o, "followerInvBuyCount");
    gold = integer(o, "gold");
    honor = integer(o, "honor");
    introSelection = integer(o, "introSelection");
    itemInvBuyCount = integer(o, "itemInvBuyCount");
    mineLevel = integer(o, "mineLevel");
    plunderCount = integer(o, "plunderCount");
    plunderTicket = integer(o, "plunderTicket");
    potion = integer(o, "potion");
    raidTicket = integer(o, "raidTicket");
    rampartLevel = integer(o, "rampartLevel");
    receiveDateOfFameRank = integer(o, "receiveDateOfFameRank");
    receiveDateOfPlunderRank = integer(o, "receiveDateOfPlunderRank");
    selectedHero = integer(o, "selectedHero");
    skillPoint = integer(o, "skillPoint");
    statePoint = integer(o, "statePoint");
    territoryLevel = integer(o, "territoryLevel");
    inProgressSufferPlunder = boolean(o, "inProgressSufferPlunder");
    isBlock = boolean(o, "isBlock");
    isCoupon = boolean(o, "isCoupon");
    isDef = boolean(o, "isDef");
    isPlunder = boolean(o, "isPlunder");
    isReview = boolean(o, "isReview");
    isVIP = boolean(o, "isVIP");
    conDate = integer64(o, "conDate");
    regDate = integer64(o, "regDate");
    device = text(o, "device");
    id = text(o, "id");
    key = text(o, "key");
    nickname = text(o, "nickname");
    registrationId = text(o, "registrationId");
    clanKey.reset();
    defTime.reset();
    territoryUpgradeTime.reset();
    plunderScorePer = 0;
    loadList(o, "achievementRewardsHistory", achievementRewardsHistory);
    loadList(o, "battlePosition", battlePosition);
    loadList(o, "battlePositionLevel", battlePositionLevel);
    loadList(o, "defencePosision", defencePosision);
    loadList(o, "limitedItemHistory", limitedItemHistory);
    loadList(o, "obtainMedal", obtainMedal);
    loadList(o, "presentGachaHistory", presentGachaHistory);
    loadList(o, "tutorialInfos", tutorialInfos);
    if (o.find("wholeMailHistory") == o.end()) throw FileFormatError("\"wholeMailHistory\" is missing");
    const Json& mail = o["wholeMailHistory"];
    if (!mail.is_null() && !mail.is_array()) throw FileFormatError("\"wholeMailHistory\" is not an array");
    if (mail.is_array() && !mail.empty()) {
        std::vector<DefundedUserMail> list;
        for (auto& m : mail) list.push_back(DefundedUserMail::fromJson(m));
        wholeMailHistory = std::move(list);
    }
}
