#pragma once
// The client-side player state of the run: one instance, held in `UserData::userInfo`. Start-up
// creates it empty; the game load fills it; the screens read and change it. Its equipment and
// inventory operations send each change to the local server and then apply it to this copy.
// A hero position, resource index or slot number outside its list is a logged error and changes
// nothing.
#include "shell/Char.h"
#include "shell/ClearType.h"
#include "shell/CustomDelegate.h"
#include "shell/ResourcesName.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class Item;
class Mine;
class Monster;
class MorVane;
class TributeStage;

class UserInfo {
public:
    static constexpr size_t kMaxItemSlots = 500;
    static constexpr size_t kMaxMonsterSlots = 1000;
    static constexpr int kSlotsPerPurchase = 5;

    static std::shared_ptr<UserInfo> Create();

    int resourcesGet(ResourcesName resName) const;
    void resourcesSet(ResourcesName resName, int value);
    // No floor: the amount can go below zero.
    void resourcesConsume(ResourcesName resName, int consumeValue);
    // The battle speed kept in the device record (its default while there is none).
    float GameSpeed() const;
    void setGameSpeed(float speed);

    bool isStageClear(const std::string& stageIndex) const;
    // The hero a formation entry names: the entry is the hero's list index + 1 in `charList`
    // (whatever its `charIndex`); none for 0 or an entry outside the list.
    Char* formationHero(int entry);
    const Char* formationHero(int entry) const;
    // The formation entry of the hero at list index `heroIndex`.
    static int formationEntry(int heroIndex) { return heroIndex + 1; }
    int getMyLeague() const;
    // Whether any gold-mine line of `mineList` lists the key among its workers (exact text).
    bool isMonMiner(const std::string& mon_Key) const;

    // The follower in slot k (0 to 4) of hero h of `charList`: its data index, -1 when the slot is
    // empty; its strengthening rate, 0 when empty. A hero index outside the list is logged.
    int getCharFollowerDataIndex(int heroIndex, int followerIndex) const;
    float getCharFollowerEvo(int heroIndex, int followerIndex) const;

    void itemEquip(int charIndex, int equipIndex, int itemIndex);
    void itemEquipOff(int charIndex, int equipIndex, int itemIndex);
    void monEquip(int charIndex, int equipIndex, int monIndex, CustomDelegate del);
    void monEquipOff(int charIndex, int equipIndex, int monIndex, CustomDelegate del);
    void buyItemInv(CustomDelegate del);
    void buymonInv(CustomDelegate del);
    void missionRewardAdd(const std::string& itemIndex, const std::string& Itemkey);

    int64_t expires_inTime = 0;
    std::optional<std::string> player_name;
    float bgmVolume = 0;
    float effectVolume = 0;
    int leadCharIndex = 0;
    std::array<int, 10> resources{};
    int castleGateHp = 0;
    bool isDef = false;
    int64_t defTime = 0;
    std::optional<std::string> myTerritoryIndex;
    std::vector<Char> charList;
    // The two inventories; an empty slot is null. The device record maps each record key to its slot.
    std::vector<std::shared_ptr<Monster>> hasMonster;
    std::vector<std::shared_ptr<Item>> hasItem;
    // One entry per tile of the defence deck; "-1" an empty tile. All 96 are "-1" until the game
    // load fills them from the user record, entry by entry.
    std::vector<std::string> defensePosition = std::vector<std::string>(96, "-1");
    int plunderCount = 0;
    int64_t territoryUpgradeTime = 0;
    int fameRatings = 0;
    int mineLevel = 0;
    int fieldLevel = 0;
    int castleGateLevel = 0;
    int rampartLevel = 0;
    int accumulatedAmount = 0;
    // The nine cells of the battle formation: a hero's list index + 1, or 0 for an empty cell.
    std::vector<int> battlePosition = std::vector<int>(9, 0);
    std::vector<int> battlePositionLevel = std::vector<int>(9, 0);
    std::vector<std::shared_ptr<Mine>> mineList;
    std::optional<std::map<int, int>> stageInfo;
    std::map<std::string, ClearType> clearMorvaneDic;
    std::map<std::string, ClearType> clearStageDic;
    std::vector<std::shared_ptr<MorVane>> morvaneData;
    std::vector<std::shared_ptr<TributeStage>> tributes;
    std::vector<std::string> tutorialListInfo;
    std::vector<std::string> medalListInfo;
    std::vector<std::string> achievementRewardsHistory;
    std::vector<std::string> limitedItemHistory;
    std::vector<std::string> presentGachaHistory;
    bool isReview = false;

private:
    int* resource(ResourcesName resName, const char* what);
    Char* hero(int charIndex, int equipIndex, const char* what);
    std::shared_ptr<Item> itemAt(int itemIndex, const char* what) const;
    std::shared_ptr<Monster> monsterAt(int monIndex, const char* what) const;
    const Monster* followerIn(int heroIndex, int followerIndex, const char* what) const;
    void buySlots(bool items, CustomDelegate del);
};

}  // namespace shell
