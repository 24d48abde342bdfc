/*
 * Carries out player requests on the client's own state and reports them to the server through
 * ServerLink. A trade or coupon first reads its sheet row, then checks that the new balances fit,
 * and only then changes the balances, posts the amounts and shows a dialog. Helpers return nullopt
 * or false to stop a request before anything is changed. The coupon path also loads the used codes
 * before granting and saves them after, so the order of its steps matters. JsonApi instead
 * forwards a JSON body as form fields and reports the answer through its delegates.
 */
#include "server/VelRequests.h"

#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/RequestPaths.h"
#include "shell/ResLabel.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <string_view>
#include <utility>

namespace server {

using shell::ResourcesName;
using shell::ServerLink;
using Method = ServerLink::Method;

namespace {

// The local date and time as the coupon store keeps it: "YYYY-MM-DD HH:MM:SS".
std::string localDateText(int64_t millis) {
    using namespace std::chrono;
    const sys_time<milliseconds> t{milliseconds{millis}};
    // Rounding down, not towards zero, keeps the time of day positive before 1970 too: -1000 gives
    // 1969-12-31 23:59:59, and 90061000 gives 1970-01-02 01:01:01.
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{floor<seconds>(t - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// May return null, after logging it; callers must check and give up.
const shell::AutoXmlParser* sheets() {
    if (!shell::AutoXmlParser::Instance) ELOG_ERROR("the request facade needs the table store, which is not there");
    return shell::AutoXmlParser::Instance.get();
}

struct GoodsRow {
    int price = 0;
    int quantity = 0;
    int bonus = 0;
};

// The numbers of the goods row, nullopt (logged once) when the row or one of them is missing or negative.
std::optional<GoodsRow> goodsRow(int goods) {
    const shell::AutoXmlParser* store = sheets();
    if (!store) return std::nullopt;
    const std::string key = std::to_string(goods);
    GoodsRow row;
    // Pairs each column with the field it fills, so one loop applies the same check to all three.
    // Refusing negative numbers matters to trade: a negative price would pass its test for enough
    // diamonds and then add diamonds.
    const std::pair<const char*, int*> cells[] = {
        {"iconsumption", &row.price}, {"ichargequantity", &row.quantity}, {"ichargebonus", &row.bonus}};
    for (auto& [column, into] : cells) {
        std::optional<int> n = shell::CellNumber::toInt(store->getAttributeFind("goods", "idataindex", key, column));
        if (!n || *n < 0) {
            ELOG_ERROR("content error: sheet \"goods\" has no count in \"{}\" for goods {}; nothing is traded", column, goods);
            return std::nullopt;
        }
        *into = *n;
    }
    return row;
}

// One amount of a coupon row; an empty cell grants nothing.
std::optional<int> couponAmount(const shell::AutoXmlParser& store, int row, const char* column) {
    const std::string& cell = store.getXmlAttributeIndexItem("coupon", column, row);
    if (cell.empty()) return 0;
    std::optional<int> n = shell::CellNumber::toInt(cell);
    if (!n || *n < 0) {
        ELOG_ERROR("content error: sheet \"coupon\" row {} holds no count in \"{}\"; nothing is granted", row, column);
        return std::nullopt;
    }
    return n;
}

// balance + amount, nullopt when it leaves the range of a resource.
std::optional<int> added(int balance, int amount) {
    int sum = 0;
    if (__builtin_add_overflow(balance, amount, &sum)) return std::nullopt;
    return sum;
}

}  // namespace

void VelRequests::describe(engine::TypeInfo<VelRequests>& t) { t.base<engine::Behaviour>(); }

std::string VelRequests::cheatModeCode() {
    return engine::World::current().settings().getString(kCheatCodeKey, kDefaultCheatCode);
}

// The text goes through the language lookup first, so callers pass the in-code text and not a
// translated one.
void VelRequests::okDialog(const char* text) {
    shell::PublicPopup::okPopupOpen(shell::LanguageMgr::Instance().getInCodeLanguageString(text));
}

std::string VelRequests::RequestFollowerCombine(int, const std::string& keyA, const std::string& keyB, ApiDelegate,
                                                ApiDelegate) {
    return ServerLink::request(shell::requestpath::kFollowerCombine, Method::POST, {{"f_keyA", keyA}, {"f_keyB", keyB}});
}

// Posts to the same path with the same field names as RequestItemCompose, so a change to how the
// server handles kItemCombine affects both.
void VelRequests::RequestItemEvo(const std::string& keyA, const std::string& keyB, VelRequestDelegate) {
    ServerLink::request(shell::requestpath::kItemCombine, Method::POST, {{"i_keyA", keyA}, {"i_keyB", keyB}});
}

void VelRequests::RequestItemCompose(const std::string& keyA, const std::string& keyB, VelRequestDelegate) {
    ServerLink::request(shell::requestpath::kItemCombine, Method::POST, {{"i_keyA", keyA}, {"i_keyB", keyB}});
}

// --- The exchange ---

void VelRequests::RequestTrade(int goods) {
    const auto& info = shell::UserData::userInfo;
    if (!info) {
        ELOG_ERROR("RequestTrade: there is no player state to trade with");
        return;
    }
    ELOG_INFO("RequestTrade 377 nIndex={} nDia={} nGold={} nHonor={}", goods, info->resourcesGet(ResourcesName::diamond),
              info->resourcesGet(ResourcesName::gold), info->resourcesGet(ResourcesName::famePoind));
    // Goods numbers outside the traded range skip the trade but still refresh the display. A trade
    // that returns false ends here without a refresh.
    if (goods >= kFirstGoldGoods && goods <= kLastGoods && !trade(goods)) return;
    shell::VelLib::ResetPublicResource();
    shell::ResLabel::labelUpdate();
}

// Needs userInfo to be set, which RequestTrade checks first. False means that the row was unusable
// or a balance would overflow; too few diamonds is a normal outcome, answered with a dialog and
// true.
bool VelRequests::trade(int goods) {
    const std::optional<GoodsRow> row = goodsRow(goods);
    if (!row) return false;
    const int price = row->price;
    const std::optional<int> amount = added(row->quantity, row->bonus);
    shell::UserInfo& info = *shell::UserData::userInfo;
    // Goods below kFirstHonourGoods pay out gold, the rest famePoind; the same choice picks the
    // request path further down.
    const ResourcesName into = goods < kFirstHonourGoods ? ResourcesName::gold : ResourcesName::famePoind;
    const int diamonds = info.resourcesGet(ResourcesName::diamond);
    if (diamonds < price) {
        okDialog(kTradeTooPoor);
        return true;
    }
    // A set balance implies a set amount, which is why *amount can be read without another check
    // when the request is built.
    const std::optional<int> balance = amount ? added(info.resourcesGet(into), *amount) : std::nullopt;
    if (!balance) {
        ELOG_ERROR("RequestTrade: goods {} would take the balance out of range; nothing is traded", goods);
        return false;
    }
    // With quantity 1000, bonus 100, price 30, 200 gold and 50 diamonds, the player ends with 1300
    // gold and 20 diamonds. The subtraction cannot overflow, as the price is not negative and not
    // above the diamonds held.
    info.resourcesSet(into, *balance);
    info.resourcesSet(ResourcesName::diamond, diamonds - price);
    okDialog(kTradeDone);
    const char* path = into == ResourcesName::gold ? shell::requestpath::kChargeGold : shell::requestpath::kChargeHonor;
    // Sends what was gained and paid, 1100 and 30 in that example, not the new balances.
    ServerLink::request(path, Method::POST,
                        {{"goods", std::to_string(*amount)}, {"price", std::to_string(price)}});
    return true;
}

// --- The coupon box ---

void VelRequests::RequestCouponSend(const std::string& code, ApiDelegate) {
    const std::string cheat = cheatModeCode();
    // Compared before the shape check, because this code need not have a coupon's length. An empty
    // setting turns the comparison off, so an empty input cannot match it.
    if (!cheat.empty() && code == cheat) {
        openCheatMode();
        return;
    }
    // A misshapen code, or one without a row in the sheet, ends the request without a dialog.
    if (!couponShaped(code)) return;
    const std::optional<int> row = couponRow(code);
    if (!row) return;
    // The used codes are loaded before anything is granted; if they cannot be read, a repeated
    // code could not be recognised, so the request stops.
    std::optional<engine::Json> used = usedCoupons();
    if (!used) return;
    if (used->contains(code)) {
        okDialog(kCouponUsed);
        return;
    }
    const std::optional<Grant> grant = couponGrant(*row);
    // Recording comes last and only after a successful grant, so a coupon refused for a bad cell
    // or an overflow is not marked as used.
    if (!grant || !grantCoupon(*grant)) return;
    recordCoupon(std::move(*used), code);
}

// The flag and the hero levels are each set only if their object exists; the dialog and the
// request to the server follow in any case.
void VelRequests::openCheatMode() {
    ELOG_INFO("the cheat mode opens");
    if (shell::UserData::my) shell::UserData::my->bIsCheatMode = true;
    okDialog(kCheatOpened);
    if (const auto& info = shell::UserData::userInfo)
        for (shell::Char& hero : info->charList) hero.level = kCheatLevel;
    ServerLink::request(shell::requestpath::kCheatLevel, Method::POST, {{"level", std::to_string(kCheatLevel)}});
}

// Characters 0-5 and 10-15 are cut from the code, so it must hold exactly 16 of them, each one byte.
bool VelRequests::couponShaped(const std::string& code) {
    if (code.size() != kCouponLength) return false;
    for (unsigned char c : code)
        if (c >= 0x80) return false;
    return true;
}

std::optional<int> VelRequests::couponRow(const std::string& code) {
    const shell::AutoXmlParser* store = sheets();
    if (!store) return std::nullopt;
    // Characters 6 to 9 take no part in the lookup: "ABCDEF1234GHIJKL" is searched for as
    // "ABCDEFGHIJKL".
    const std::string wanted = code.substr(0, 6) + code.substr(10, 6);
    for (int row = 0; row < kCouponRows; ++row) {
        const std::string& head = store->getXmlAttributeIndexItem("coupon", "headnum", row);
        const std::string& tail = store->getXmlAttributeIndexItem("coupon", "tailnum", row);
        // Only the joined text has to match, so a row may split the 12 characters between head and
        // tail at any point. Comparing the lengths first avoids building the joined string for
        // rows that cannot match. The first matching row wins.
        if (head.size() + tail.size() == wanted.size() && head + tail == wanted) return row;
    }
    return std::nullopt;
}

// The used codes as the server keeps them, nullopt (logged) when its answer is no object.
std::optional<engine::Json> VelRequests::usedCoupons() {
    const std::string reply = ServerLink::request(shell::requestpath::kCouponLoad, Method::GET);
    std::string error;
    std::optional<engine::Json> used = engine::parseJson(reply, &error);
    // Valid JSON of another kind, such as an array, is refused as well, since the callers look
    // codes up by key and add new ones.
    if (!used || !used->is_object()) {
        ELOG_ERROR("the coupon box cannot read the used coupons ({}); nothing is granted",
                   used ? "the answer is not an object" : error);
        return std::nullopt;
    }
    return used;
}

std::optional<VelRequests::Grant> VelRequests::couponGrant(int row) {
    const shell::AutoXmlParser* store = sheets();
    if (!store) return std::nullopt;
    const std::optional<int> diamond = couponAmount(*store, row, "dia");
    const std::optional<int> honour = couponAmount(*store, row, "honor");
    const std::optional<int> gold = couponAmount(*store, row, "gold");
    // One bad cell voids the whole row, so a coupon is never granted in part.
    if (!diamond || !honour || !gold) return std::nullopt;
    return Grant{*diamond, *honour, *gold};
}

bool VelRequests::grantCoupon(const Grant& grant) {
    const auto& info = shell::UserData::userInfo;
    if (!info) {
        ELOG_ERROR("the coupon box: there is no player state to grant to");
        return false;
    }
    // All three sums are worked out before the first resourcesSet, so an overflow in one leaves
    // every balance as it was.
    const std::optional<int> diamond = added(info->resourcesGet(ResourcesName::diamond), grant.diamond);
    const std::optional<int> honour = added(info->resourcesGet(ResourcesName::famePoind), grant.honour);
    const std::optional<int> gold = added(info->resourcesGet(ResourcesName::gold), grant.gold);
    if (!diamond || !honour || !gold) {
        ELOG_ERROR("the coupon box: the grant would take a balance out of range; nothing is granted");
        return false;
    }
    info->resourcesSet(ResourcesName::diamond, *diamond);
    info->resourcesSet(ResourcesName::famePoind, *honour);
    info->resourcesSet(ResourcesName::gold, *gold);
    // The server gets the granted amounts, not the balances; a resource the coupon does not give
    // is sent as 0.
    ServerLink::request(shell::requestpath::kChargePackage, Method::POST,
                        {{"diamond", std::to_string(grant.diamond)},
                         {"gold", std::to_string(grant.gold)},
                         {"honor", std::to_string(grant.honour)}});
    okDialog(kCouponGranted);
    return true;
}

// The store is rewritten whole: one form field per used code, the new one last.
void VelRequests::recordCoupon(engine::Json used, const std::string& code) {
    used[code] = localDateText(engine::World::current().clock().nowMillis());
    ServerLink::Form form;
    // Texts are taken out as they are because dump would wrap them in quotes, which would then be
    // sent as part of the value.
    for (auto& [key, value] : used.items()) form.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    ServerLink::request(shell::requestpath::kCouponSave, Method::PUT, form);
}

// --- JSON requests ---

// The body's members go to the server as form fields (texts as they are, anything else as its
// JSON text); the server answers "1" on success, else an error code, or "" when it refused the
// request (code 0).
void VelRequests::JsonApi(const std::string& path, const std::string& json, ApiDelegate success, ApiDelegate fail) {
    const std::optional<engine::Json> body = engine::parseJson(json);
    if (!body || !body->is_object()) {
        ELOG_ERROR("{}: the request body is no JSON object; nothing is sent", path);
        // Code 0 with an empty reply is also what a refused request gives, so the delegate cannot
        // tell the two apart; the log line can.
        if (fail) fail(0, "");
        return;
    }
    ServerLink::Form form;
    // A body of {"a":"x","b":2,"c":[1]} becomes the fields a=x, b=2 and c=[1].
    for (auto& [key, value] : body->items()) form.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    const std::string reply = ServerLink::request(path, Method::POST, form);
    // Only the exact text "1" counts as success. The delegates may be empty, so each is tested
    // before it is called, and they run before JsonApi returns.
    if (reply == "1") {
        if (success) success(1, reply);
        return;
    }
    // A reply of "7" calls fail with 7 and "7"; one that is no number falls back to code 0, with
    // the raw reply still passed along.
    const int code = engine::text::toInt(reply, 0);
    if (fail) fail(code, reply);
}

// --- Requests with nothing to do yet ---

void VelRequests::RequestRestApi(const std::string&, Method, const ServerLink::Form&, VelRequestDelegate) {}
void VelRequests::RequestGoldGet(int, VelRequestDelegate2) {}
void VelRequests::RequestMineLevelUp(CustomDelegate) {}
void VelRequests::RequestGateRepair(VelRequestDelegate) {}
void VelRequests::RequestRampartLevelUp(CustomDelegate) {}
void VelRequests::RequestGateLevelUp(CustomDelegate) {}
void VelRequests::RequestFieldLevelUp(CustomDelegate) {}
void VelRequests::RequestTerritoryLevelup(VelRequestDelegate) {}
void VelRequests::RequestTerritoryLevelupTemp(const std::string&, VelRequestDelegate) {}
void VelRequests::RequestMineStart(VelRequestDelegate) {}
void VelRequests::RequestGoldCartExtention(int, IndexDelegate) {}
void VelRequests::RequestEventGacha(const std::string&, ApiDelegate) {}

}  // namespace server

ENGINE_DESCRIBED(server::VelRequests)
