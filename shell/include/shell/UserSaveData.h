#pragma once
// The device record: what belongs to this device rather than to the player's game. The login
// (user key, account ID, login type, a token placeholder), the settings (sound switches, push
// notices, battle speed, display language), the key-to-slot dictionaries that place owned items
// and followers in the client's inventories, and the defence-tower positions. `UserData` holds the
// one record of the run and keeps it in the engine's settings store.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class Item;
class Monster;

// Sort keys of the item inventory.
enum class invenSortItemType { Class = 0, Element, Job, Type, Evo, Att, Def, Mag, Mdef };
// Sort keys of the follower inventory.
enum class invenSortMonType { Class = 0, Element, Cost, Type, Evo, Hp, Att, Def, Mdef, Heal, Exp };

class UserSaveData {
public:
    using SlotMap = std::map<std::string, int>;

    static constexpr float kDefaultGameSpeed = 1.7f;

    // The device's language code for new records. Reads English (10) until the platform's device
    // language is wired here; tests set it.
    static int (*deviceLanguage)();

    // The four login values; every setting at its default and the device's language.
    UserSaveData(std::string uuid, std::string id, std::string pw, std::string accessToken);

    const std::string& Uuid() const { return uuid; }
    const std::string& Id() const { return id; }
    // "g" the game-services login, "f" the social login; anything else: no automatic login.
    const std::string& Pw() const { return pw; }
    const std::string& AccessToken() const { return accessToken; }

    bool Bgm() const { return isBgmSound; }
    // Also sets the sound manager's music volume: 1 when on, 0 when off.
    void setBgm(bool on);
    bool Effect() const { return isEffectSound; }
    // Also sets the sound manager's effect volume: 1 when on, 0 when off.
    void setEffect(bool on);
    bool Push() const { return isPush; }
    void setPush(bool on) { isPush = on; }
    float GameSpeed() const { return gameSpeed; }
    void setGameSpeed(float speed) { gameSpeed = speed; }
    int SystemLanguage() const { return systemLanguage; }
    void setSystemLanguage(int code) { systemLanguage = code; }
    // The tower positions; an absent list becomes an empty one on first read.
    std::vector<int>& DefenceTower();

    // --- Inventory slots ---
    void invenRest();
    // The slot of a key, a new key taking the lowest free slot; -1 for "".
    int setItemInven(const std::string& key);
    int setMonInven(const std::string& key);
    // Reorders `UserData::userInfo`'s inventory by a key (descending, empty slots last) and
    // rebuilds its dictionary from the new slots.
    void sortInvenItem(invenSortItemType type);
    void sortInvenMon(invenSortMonType type);
    // True when item2 ranks above item1 by `type`; a tie goes on to the keys from `sortInt`.
    bool isSortChangeItem(invenSortItemType type, const Item& item1, const Item& item2, int sortInt);
    bool isSortChangeMon(invenSortMonType type, const Monster& mon1, const Monster& mon2, int sortInt);
    // The item sheet column of a sort key: "" for Type, Evo and anything above Mdef.
    static std::string itemTypeAttributeNameGet(int type, const std::string& itemType);

    std::string uuid;
    std::string id;
    std::string pw;
    std::string accessToken;
    SlotMap invenItemIndexDic;
    SlotMap invenMonIndexDic;
    std::optional<std::vector<int>> towerPosList;
    bool isEffectSound = true;
    bool isBgmSound = true;
    bool isPush = true;
    float gameSpeed = kDefaultGameSpeed;
    int systemLanguage = 10;

    friend bool operator==(const UserSaveData&, const UserSaveData&) = default;
};

}  // namespace shell
