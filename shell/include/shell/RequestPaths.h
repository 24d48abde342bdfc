#pragma once
// Every path the client sends to the local server through `ServerLink::request`, by name. Paths
// ending in "/" that name a record take its key appended: the user key (`ServerLink::kUserKey`)
// or an item's or follower's key. `kAll` lists each with the method its callers send and what
// they append, so a test can hold the list against the server's route table.
#include "shell/ServerLink.h"

namespace shell::requestpath {

// The records loaded at start-up.
inline constexpr const char* kUserInfo = "user/info/";  // + the user key
inline constexpr const char* kHeroList = "user/hero/";  // + the user key
inline constexpr const char* kItemList = "user/item/list/";  // + the user key
inline constexpr const char* kFollowerList = "user/follower/list/load";
inline constexpr const char* kMorvaneLoad = "user/morvane/load";
inline constexpr const char* kTributeLoad = "user/tribute/load";

// The account.
inline constexpr const char* kMemberReg = "/member/reg";
inline constexpr const char* kNickname = "user/info/nickname/";
inline constexpr const char* kTutorialUpdate = "user/tutorial/update/";
inline constexpr const char* kSelectionReward = "user/intro/selection/reward/";
inline constexpr const char* kCheatLevel = "user/cheat/level";

// Balances and stores.
inline constexpr const char* kChargeGold = "user/charge/gold";
inline constexpr const char* kChargeHonor = "user/charge/honor";
inline constexpr const char* kChargePackage = "user/charge/package";
inline constexpr const char* kCouponLoad = "user/coupon/load";
inline constexpr const char* kCouponSave = "user/coupon/save";
inline constexpr const char* kReviewLoad = "user/review/load";
inline constexpr const char* kReviewSave = "user/review/save";
inline constexpr const char* kTributeSave = "user/tribute/save";

// Heroes, items and followers.
inline constexpr const char* kItemEquip = "user/item/equip/";  // + the item's key
inline constexpr const char* kItemEquipOff = "user/item/equipOff/";  // + the item's key
inline constexpr const char* kFollowerEquip = "user/follower/equip/";  // + the follower's key
inline constexpr const char* kFollowerEquipOff = "user/follower/equipOff/";  // + the follower's key
inline constexpr const char* kItemCombine = "user/item/combine";
inline constexpr const char* kFollowerCombine = "user/follower/combine";
inline constexpr const char* kBuyItemSlots = "user/buyInv/item/";
inline constexpr const char* kBuyFollowerSlots = "user/buyInv/follower/";
inline constexpr const char* kBattlePosition = "user/battle/pos/";
inline constexpr const char* kPositionStrengthen = "user/battle/pos/strengthen/";

// Battles.
inline constexpr const char* kStageStart = "user/morvane/stage/start/";
inline constexpr const char* kTributeStart = "user/morvane/tribute/start/";
inline constexpr const char* kMissionStart = "user/morvane/mission/start/";
inline constexpr const char* kStageResult = "user/morvane/stage/result/";
inline constexpr const char* kTributeResult = "user/morvane/tribute/result/";
inline constexpr const char* kMissionResult = "user/morvane/mission/result/";

// What a caller appends to the path.
enum class Tail { None, UserKey, RecordKey };

struct RequestPath {
    const char* path;
    ServerLink::Method method;
    Tail tail;
};

using Method = ServerLink::Method;
inline constexpr RequestPath kAll[] = {
    {kUserInfo, Method::GET, Tail::UserKey},
    {kHeroList, Method::GET, Tail::UserKey},
    {kItemList, Method::GET, Tail::UserKey},
    {kFollowerList, Method::GET, Tail::None},
    {kMorvaneLoad, Method::GET, Tail::None},
    {kTributeLoad, Method::GET, Tail::None},
    {kMemberReg, Method::POST, Tail::None},
    {kNickname, Method::PUT, Tail::None},
    {kTutorialUpdate, Method::PUT, Tail::None},
    {kSelectionReward, Method::POST, Tail::None},
    {kCheatLevel, Method::POST, Tail::None},
    {kChargeGold, Method::POST, Tail::None},
    {kChargeHonor, Method::POST, Tail::None},
    {kChargePackage, Method::POST, Tail::None},
    {kCouponLoad, Method::GET, Tail::None},
    {kCouponSave, Method::PUT, Tail::None},
    {kReviewLoad, Method::GET, Tail::None},
    {kReviewSave, Method::PUT, Tail::None},
    {kTributeSave, Method::PUT, Tail::None},
    {kItemEquip, Method::PUT, Tail::RecordKey},
    {kItemEquipOff, Method::PUT, Tail::RecordKey},
    {kFollowerEquip, Method::PUT, Tail::RecordKey},
    {kFollowerEquipOff, Method::PUT, Tail::RecordKey},
    {kItemCombine, Method::POST, Tail::None},
    {kFollowerCombine, Method::POST, Tail::None},
    {kBuyItemSlots, Method::PUT, Tail::None},
    {kBuyFollowerSlots, Method::PUT, Tail::None},
    {kBattlePosition, Method::PUT, Tail::None},
    {kPositionStrengthen, Method::PUT, Tail::None},
    {kStageStart, Method::PUT, Tail::None},
    {kTributeStart, Method::PUT, Tail::None},
    {kMissionStart, Method::PUT, Tail::None},
    {kStageResult, Method::PUT, Tail::None},
    {kTributeResult, Method::PUT, Tail::None},
    {kMissionResult, Method::PUT, Tail::None},
};

}  // namespace shell::requestpath
