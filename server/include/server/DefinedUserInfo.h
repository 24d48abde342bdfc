#pragma once
// The user record ("UserInfo.dat"): balances, formation, tutorial and reward histories, mail.
#include "server/DefundedUserMail.h"

#include "engine/JsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

// The new-account values that come from sheet "default" row 0 and the settings.
struct UserDefaults {
    int gold = 0;
    int honor = 0;
    int diamond = 0;
    int fameRatings = 0;
    int statePoint = 0;
    int skillPoint = 0;
    int plunderTicket = 0;
    int raidTicket = 0;
    std::string registrationId;
};

class DefinedUserInfo {
public:
    DefinedUserInfo();
    explicit DefinedUserInfo(const UserDefaults& d);

    // The 52 keys in declaration order, as the file's line.
    std::string render() const;
    engine::Json toJson() const;
    // Loads the stored object into this record. Lists stored empty keep what this record holds;
    // `clanKey`, `defTime`, `territoryUpgradeTime` and `plunderScorePer` are not read back.
    // Throws FileFormatError (this record is then partly changed: load into a copy).
    void load(const engine::Json& o);

    std::string key;
    std::string id;
    int64_t regDate = 1452689378370;
    int attendanceCount = 10;
    int64_t conDate = 1456189377504;
    std::string nickname = "Test";
    int gold = 0;
    int honor = 0;
    int diamond = 0;
    int potion = 10;
    int raidTicket = 0;
    int plunderCount = 0;
    int plunderTicket = 0;
    float plunderScorePer = 0;
    std::vector<int> defencePosision;
    int introSelection = 1;
    bool isReview = false;
    bool isVIP = false;
    bool isDef = false;
    bool isPlunder = true;
    bool inProgressSufferPlunder = false;
    std::optional<std::string> defTime;
    std::vector<int> battlePosition;
    std::vector<int> tutorialInfos;
    std::vector<int> battlePositionLevel;
    int mineLevel = 1;
    int territoryLevel = 2;
    std::optional<std::string> territoryUpgradeTime;
    int fieldLevel = 1;
    int castleGateLevel = 1;
    int rampartLevel = 1;
    int castleGateHp = 10;
    int skillPoint = 0;
    int statePoint = 0;
    int buildPoint = 100;
    int fameRatings = 0;
    int itemInvBuyCount = 0;
    int followerInvBuyCount = 0;
    int selectedHero = 0;
    std::vector<int> achievementRewardsHistory;
    std::vector<int> limitedItemHistory;
    std::vector<int> presentGachaHistory;
    std::vector<int> obtainMedal;
    std::vector<DefundedUserMail> wholeMailHistory;
    int receiveDateOfPlunderRank = 0;
    int receiveDateOfFameRank = 0;
    int accumulatedAmount = 0;
    bool isBlock = false;
    bool isCoupon = false;
    std::string registrationId;
    std::string device = "android";
    std::optional<std::string> clanKey;
};

}  // namespace server
