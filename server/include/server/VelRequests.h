#pragma once
// The requests screens send instead of building a form themselves: the shop's currency exchange,
// the coupon box (which also takes the developer code that opens the cheat mode), the follower and
// item combines, and request methods that have nothing to do yet. Everything is a static method;
// every request goes to the local server through `shell::ServerLink` and runs to its end at once.
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "shell/CustomDelegate.h"
#include "shell/ServerLink.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace server {

class VelRequests : public engine::Behaviour {
public:
    using ApiDelegate = std::function<void(int code, const std::string& json)>;
    using VelRequestDelegate = std::function<void(const engine::Json& reply)>;
    using VelRequestDelegate2 = std::function<void(int code, const engine::Json& reply)>;
    using IndexDelegate = std::function<void(int index)>;
    using CustomDelegate = shell::CustomDelegate;

    // The settings text that holds the developer code, and the code when it is not set. An empty
    // setting turns the cheat mode off. The code is never written to the log.
    static constexpr const char* kCheatCodeKey = "cheatModeCode";
    static constexpr const char* kDefaultCheatCode = "QX7R2MWT9K4BZP6E";
    static constexpr int kCheatLevel = 50;
    // A coupon code: 16 single-byte characters, characters 0-5 and 10-15 naming one of the first
    // 8 rows of sheet "coupon".
    static constexpr size_t kCouponLength = 16;
    static constexpr int kCouponRows = 8;
    // Goods 5 to 8 buy gold, 9 to 12 honour.
    static constexpr int kFirstGoldGoods = 5;
    static constexpr int kFirstHonourGoods = 9;
    static constexpr int kLastGoods = 12;

    static constexpr const char* kTradeDone = "환전에 성공하였습니다.";
    static constexpr const char* kTradeTooPoor = "거래에 필요한 재화가 부족합니다.";
    static constexpr const char* kCouponUsed = "더 이상 쿠폰보상을 받을 수 없습니다.";
    static constexpr const char* kCouponGranted = "보상이 지급되었습니다.";
    static constexpr const char* kCheatOpened = "Cheat Mode Open!!!";

    static void describe(engine::TypeInfo<VelRequests>& t);

    // POST "user/follower/combine"; the reply for the altar to read ("" on failure). The index and
    // both callbacks are not used.
    static std::string RequestFollowerCombine(int resultIndex, const std::string& keyA, const std::string& keyB,
                                              ApiDelegate success, ApiDelegate fail);
    // Diamonds for gold (goods 5 to 8) or honour (9 to 12) at the "goods" row's price; any other
    // number only refreshes the resource figures.
    static void RequestTrade(int goods);
    // The coupon box: the developer code opens the cheat mode; a coupon of sheet "coupon" not yet
    // used is granted and recorded. Anything else is silently refused. `success` is not called.
    static void RequestCouponSend(const std::string& code, ApiDelegate success);
    // POST "user/item/combine"; the reply is dropped and `del` is not called.
    static void RequestItemEvo(const std::string& keyA, const std::string& keyB, VelRequestDelegate del);
    static void RequestItemCompose(const std::string& keyA, const std::string& keyB, VelRequestDelegate del);

    // POST of a JSON object's members as form fields, at once: `success` (1, reply) when the
    // server answers "1", else `fail` (the reply as a number, 0 when it is none; the reply). A body
    // that is no JSON object is not sent (logged) and fails with 0.
    static void JsonApi(const std::string& path, const std::string& json, ApiDelegate success, ApiDelegate fail);

    // Request methods with nothing to do yet: they send nothing and never call back.
    static void RequestRestApi(const std::string& protocol, shell::ServerLink::Method method,
                               const shell::ServerLink::Form& form, VelRequestDelegate del);
    static void RequestGoldGet(int line, VelRequestDelegate2 del);
    static void RequestMineLevelUp(CustomDelegate del);
    static void RequestGateRepair(VelRequestDelegate del);
    static void RequestRampartLevelUp(CustomDelegate del);
    static void RequestGateLevelUp(CustomDelegate del);
    static void RequestFieldLevelUp(CustomDelegate del);
    static void RequestTerritoryLevelup(VelRequestDelegate del);
    static void RequestTerritoryLevelupTemp(const std::string& level, VelRequestDelegate del);
    static void RequestMineStart(VelRequestDelegate del);
    static void RequestGoldCartExtention(int line, IndexDelegate del);
    static void RequestEventGacha(const std::string& index, ApiDelegate del);

    // The developer code in force (the setting, else the built-in default).
    static std::string cheatModeCode();

private:
    struct Grant {
        int diamond = 0;
        int honour = 0;
        int gold = 0;
    };
    // False when the goods row cannot be used (logged); the request then ends.
    static bool trade(int goods);
    static void openCheatMode();
    static bool couponShaped(const std::string& code);
    // The first of the coupon rows whose head and tail the code carries.
    static std::optional<int> couponRow(const std::string& code);
    static std::optional<Grant> couponGrant(int row);
    static std::optional<engine::Json> usedCoupons();
    static bool grantCoupon(const Grant& grant);
    static void recordCoupon(engine::Json used, const std::string& code);
    static void okDialog(const char* text);
};

}  // namespace server
