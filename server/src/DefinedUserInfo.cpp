/*
 * Keeps the main record of a user: it sets the starting values, writes the record as JSON text and
 * loads it back. render is the one place that lists the output fields, and toJson parses its text,
 * so the two cannot differ. load works on an existing record and lets some of its values stand,
 * which is how the defaults from the constructor survive a stored record with empty lists. Mails
 * write and read themselves through DefundedUserMail.
 */
#include "server/DefinedUserInfo.h"

#include "server/JsonFields.h"
#include "server/JsonWriter.h"
#include "server/RecordKeys.h"
#include "server/ServerErrors.h"
#include "engine/Json.h"

namespace server {

using engine::Json;

namespace {
// The starting deck names only heroes 1, 2 and 3, four entries each, with an empty block of four
// after the eighth entry.
std::vector<int> defaultDefence() {
    std::vector<int> v = {1, 1, 1, 1, 2, 2, 2, 2, -1, -1, -1, -1, 3, 3, 3, 3};
    // The deck has 96 entries in all, the length DefenceDeck::read demands, and -1 marks the 80
    // added here as empty.
    v.resize(96, -1);
    return v;
}

// The caller has already written the key, so one value must follow in either case; an unset text
// becomes null and the key stays in the output.
void writeOptional(JsonWriter& w, const std::optional<std::string>& t) {
    if (t)
        w.value(*t);
    else
        w.null();
}

// Stored lists replace the record's only when they hold something.
void loadList(const Json& o, const char* key, std::vector<int>& into) {
    // An empty stored list leaves the present one alone. A stored battlePosition of [] keeps the
    // nine starting values, for example, while a list with entries replaces them whole, whatever
    // its length.
    std::vector<int> v = jsonf::intList(o, key);
    if (!v.empty()) into = std::move(v);
}
}  // namespace

DefinedUserInfo::DefinedUserInfo() : DefinedUserInfo(UserDefaults{}) {}

// Fields not named here keep the initial values from the class declaration. The two battle lists
// both start with nine entries, and the level list holds 1 in each.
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

// Fields come out in the order of the calls below. A new stored field needs a line here and one in
// load, or it is lost between a save and the next load.
std::string DefinedUserInfo::render() const {
    JsonWriter w;
    w.beginObject();
    w.key("key").value(key);
    w.key("id").value(id);
    w.key("regDate").value(regDate);
    w.key("attendanceCount").value(attendanceCount);
    w.key("conDate").value(conDate);
    w.key("nickname").value(nickname);
    w.key("gold").value(gold);
    w.key("honor").value(honor);
    w.key("diamond").value(diamond);
    w.key("potion").value(potion);
    w.key("raidTicket").value(raidTicket);
    w.key("plunderCount").value(plunderCount);
    w.key("plunderTicket").value(plunderTicket);
    w.key("plunderScorePer").value(plunderScorePer);
    w.key("defencePosision").value(defencePosision);
    w.key("introSelection").value(introSelection);
    w.key("isReview").value(isReview);
    w.key("isVIP").value(isVIP);
    w.key("isDef").value(isDef);
    w.key("isPlunder").value(isPlunder);
    w.key("inProgressSufferPlunder").value(inProgressSufferPlunder);
    // w.key runs first, as the argument, and returns the writer, so the key is in place before the
    // value or null is written.
    writeOptional(w.key("defTime"), defTime);
    w.key("battlePosition").value(battlePosition);
    w.key("tutorialInfos").value(tutorialInfos);
    w.key("battlePositionLevel").value(battlePositionLevel);
    w.key("mineLevel").value(mineLevel);
    w.key("territoryLevel").value(territoryLevel);
    writeOptional(w.key("territoryUpgradeTime"), territoryUpgradeTime);
    w.key("fieldLevel").value(fieldLevel);
    w.key("castleGateLevel").value(castleGateLevel);
    w.key("rampartLevel").value(rampartLevel);
    w.key("castleGateHp").value(castleGateHp);
    w.key("skillPoint").value(skillPoint);
    w.key("statePoint").value(statePoint);
    w.key("buildPoint").value(buildPoint);
    w.key("fameRatings").value(fameRatings);
    w.key("itemInvBuyCount").value(itemInvBuyCount);
    w.key("followerInvBuyCount").value(followerInvBuyCount);
    w.key("selectedHero").value(selectedHero);
    w.key("achievementRewardsHistory").value(achievementRewardsHistory);
    w.key("limitedItemHistory").value(limitedItemHistory);
    w.key("presentGachaHistory").value(presentGachaHistory);
    w.key("obtainMedal").value(obtainMedal);
    w.key("wholeMailHistory").beginArray();
    // Each mail writes its own object straight into the open array, which is why beginArray and
    // endArray must enclose the loop.
    for (auto& m : wholeMailHistory) m.write(w);
    w.endArray();
    w.key("receiveDateOfPlunderRank").value(receiveDateOfPlunderRank);
    w.key("receiveDateOfFameRank").value(receiveDateOfFameRank);
    w.key("accumulatedAmount").value(accumulatedAmount);
    w.key("isBlock").value(isBlock);
    w.key("isCoupon").value(isCoupon);
    w.key("registrationId").value(registrationId);
    w.key("device").value(device);
    writeOptional(w.key("clanKey"), clanKey);
    w.endObject();
    return w.take();
}

// Going through the text costs a parse but needs no second list of fields.
Json DefinedUserInfo::toJson() const { return Json::parse(render()); }

// Values are assigned as they are read, so when a field throws, the ones before it already hold
// the new values and the ones after it still hold the old.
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
    // These four are not taken from the stored record. They are reset so that values from before
    // the load do not linger in an object that is loaded again.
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
    // The object is const, so the lookup below cannot add a missing key; its presence has to be
    // settled first.
    if (o.find("wholeMailHistory") == o.end()) throw FileFormatError("\"wholeMailHistory\" is missing");
    const Json& mail = o["wholeMailHistory"];
    // Null is accepted and, like an empty array, leaves the present mail list as it is.
    if (!mail.is_null() && !mail.is_array()) throw FileFormatError("\"wholeMailHistory\" is not an array");
    if (mail.is_array() && !mail.empty()) {
        // The mails are gathered in a separate list and moved in at the end, so a bad mail throws
        // before wholeMailHistory changes.
        std::vector<DefundedUserMail> list;
        for (auto& m : mail) list.push_back(DefundedUserMail::fromJson(m));
        wholeMailHistory = std::move(list);
    }
}

}  // namespace server
