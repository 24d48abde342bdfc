/*
 * Runs the paid random draws for followers and for forge items. Both routes look up a building row
 * by the player's territory, read the price from it and test the balance before drawing. For each
 * draw ClassWalk::walk settles a class and gathers candidates in s.objects, and ClassWalk::pick
 * takes one of them. New records wait in a local list until all draws succeed; then the price is
 * taken, the records are added and saved, and the reply lists them.
 */
#include "server/DrawRoutes.h"

#include "server/ClassWalk.h"
#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "server/RuleRandom.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <optional>

namespace server {

namespace {
constexpr int kClasses = 5;

// The player's territory as the client holds it; "" before the game load set it.
std::string playerTerritory() {
    const auto& info = shell::UserData::userInfo;
    return info && info->myTerritoryIndex ? *info->myTerritoryIndex : std::string();
}

// The caller passes the codes that mean one and five draws, since they differ by route; another
// code throws RequestError.
int drawCount(const std::string& mType, const char* one, const char* five) {
    if (mType == one) return 1;
    if (mType == five) return 5;
    throw RequestError("m_type", "\"m_type\" " + mType + " is no draw");
}

std::string chanceColumn(int grade) { return "pclass" + std::to_string(grade); }

template <class List>
std::string replyOf(const List& records) {
    engine::Json a = engine::Json::array();
    for (auto& r : records) a.push_back(r.toJson());
    return jsonf::render(a);
}

// Where a forge draw takes its rows and its price.
struct ForgeBranch {
    const char* sheet;
    const char* priceColumn;
    bool gold;
};

// For an s_type of \"1\" or \"2\", m up to 9 means arms and m from 11 means armor, so 10 belongs
// to no branch. Codes let through here, such as 5, can still be refused by drawCount.
std::optional<ForgeBranch> forgeBranch(const std::string& sType, int m) {
    if (sType == "1" && m <= 9) return ForgeBranch{"arms", "iarmscost", true};
    if (sType == "1" && m >= 11) return ForgeBranch{"armor", "iarmorcost", true};
    if (sType == "2" && m <= 9) return ForgeBranch{"arms", "iarmscash", false};
    if (sType == "2" && m >= 11) return ForgeBranch{"armor", "iarmorash", false};
    return std::nullopt;
}
}  // namespace

namespace routes {

std::string followerGacha(CLogicClients& s, const Request& r) {
    s.objects.clear();
    const std::string& aType = r.form.text("a_type");
    const std::string& mType = r.form.text("m_type");
    bool honour = aType == "1";
    int altar = ServerSheets::intWhere("territory", "idataindex", playerTerritory(), honour ? "ifollower1" : "ifollower2");
    // An unknown a_type draws nothing, but the records are still saved before the empty reply.
    if (!honour && aType != "2") {
        s.writeUserInfo();
        s.rewriteFollowerList();
        return "";
    }
    int draws = drawCount(mType, "1", "2");
    // The draw code is the end of the column name: an honour draw with m_type 2 reads iarmscost2,
    // which is the price of all five draws together.
    int price = ServerSheets::intWhere("followergacha", "idataindex", altar, (honour ? "iarmscost" : "iarmscash") + mType);
    // A reference, so the subtraction further down changes the user record itself.
    int& balance = honour ? s.userinfo.honor : s.userinfo.diamond;
    // A balance equal to the price is refused too: with a price of 100 the draw needs at least
    // 101.
    if (balance <= price) return "";

    // Every draw is made before anything is taken, so a draw that finds no row changes nothing.
    std::vector<DefinedUserfollow> drawn;
    for (int i = 0; i < draws; ++i) {
        // Candidates of the previous draw must go, or pick could choose from them again.
        s.objects.clear();
        float roll = s.random().roll();
        int grade = ClassWalk::walk(
            roll, kClasses,
            [&](int g) { return ServerSheets::floatWhere("followergacha", "idataindex", altar, chanceColumn(g)); },
            [](int g) { return ClassWalk::rows("follower", "idataindex", "imax", g, false); }, s.objects);
        if (honour && draws == 1 && grade > 0) ELOG_DEBUG("altar draw: roll {} hit class {}", roll, grade);
        const DrawCandidate* c = ClassWalk::pick(s.objects, s.random());
        if (!c) {
            ELOG_ERROR("altar draw: roll {} found no follower (class {}); nothing taken", roll, grade);
            s.objects.clear();
            return "";
        }
        // The two -1 values mean that no hero wears the follower and no mine uses it. The
        // candidate's data is copied here, before the next round clears s.objects.
        drawn.emplace_back(RecordKeys::drawnFollowerKey(s), s.userinfo.key, c->dataIndex, grade, -1, -1, 0, 0.0f,
                           c->maxStrengthenCount);
    }
    s.objects.clear();
    // One price covers the whole set, so it is taken once, after the loop.
    balance -= price;
    s.followinfo.insert(s.followinfo.end(), drawn.begin(), drawn.end());
    std::string reply = replyOf(drawn);
    s.writeUserInfo();
    s.rewriteFollowerList();
    return reply;
}

std::string itemGacha(CLogicClients& s, const Request& r) {
    const std::string& sType = r.form.text("s_type");
    int m = r.form.integer("m_type");
    int smith = ServerSheets::intWhere("territory", "idataindex", playerTerritory(), sType == "1" ? "ismith1" : "ismith2");
    s.objects.clear();
    auto branch = forgeBranch(sType, m);
    // As with an unknown altar type, no branch means no draw, yet the records are saved.
    if (!branch) {
        s.writeUserInfo();
        s.rewriteItemList();
        return "";
    }
    // The last digit separates the prices: m = 12 makes five draws and, paid in gold, reads
    // iarmorcost2, as 12 % 10 is 2.
    int draws = drawCount(std::to_string(m), m >= 11 ? "11" : "1", m >= 11 ? "12" : "2");
    int price = ServerSheets::intWhere("smithgacha", "inpcdataindex", smith, branch->priceColumn + std::to_string(m % 10));
    int& balance = branch->gold ? s.userinfo.gold : s.userinfo.diamond;
    if (balance <= price) return "";

    std::vector<DefinedUserItem> drawn;
    for (int i = 0; i < draws; ++i) {
        s.objects.clear();
        // The first roll decides between accessory and the branch's sheet, the second the class.
        // Both are made in each round, so swapping them would change what a given random sequence
        // yields.
        float r1 = s.random().roll();
        float accessoryRate = ServerSheets::floatWhere("smithgacha", "inpcdataindex", smith, "paccessaryrate");
        float r2 = s.random().roll();
        bool accessory = r1 < accessoryRate;
        int grade = ClassWalk::walk(
            r2, kClasses,
            [&](int g) { return ServerSheets::floatWhere("smithgacha", "inpcdataindex", smith, chanceColumn(g)); },
            [&](int g) {
                return accessory ? ClassWalk::rows("accessary", "iitemdataindex", "", g, true)
                                 : ClassWalk::rows(branch->sheet, "iitemdataindex", "imax", g, true);
            },
            s.objects);
        const DrawCandidate* c = ClassWalk::pick(s.objects, s.random());
        if (!c) {
            ELOG_ERROR("forge draw: roll {} found no {} (class {}); nothing taken", r2,
                       accessory ? "accessary" : branch->sheet, grade);
            s.objects.clear();
            return "";
        }
        if (accessory && branch->gold && m == 12) ELOG_DEBUG("forge draw: roll {} hit accessory class {}", r2, grade);
        // DefinedUserItem drops the grade it is given, so the class drawn is not part of the
        // stored item. -1 means no hero wears it.
        drawn.emplace_back(RecordKeys::itemKey(s), c->dataIndex, 0.0f, grade, -1, 0, c->maxStrengthenCount);
    }
    s.objects.clear();
    balance -= price;
    s.itemInfo.insert(s.itemInfo.end(), drawn.begin(), drawn.end());
    std::string reply = replyOf(drawn);
    s.writeUserInfo();
    s.rewriteItemList();
    return reply;
}

}  // namespace routes

}  // namespace server
