#pragma once
// The game-wide singleton on "GameScene/SingletonObject/...": it holds the player state and the
// device record (kept in the engine's settings store), keeps the root "GameScene" alive across
// scene loads and runs start-up: the logo, the table store, then the login check.
#include "engine/Component.h"
#include "shell/CustomDelegate.h"
#include "shell/UserInfo.h"

#include <memory>
#include <string>

namespace shell {

class UserSaveData;

class UserData : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<UserData>& t);

    static engine::Ref<UserData> my;
    static std::shared_ptr<UserInfo> userInfo;
    // The device record of the run; empty until one is read, made or created by the game load.
    static std::shared_ptr<UserSaveData> userSaveData;

    // The settings-store key of the device record ("LoginSaveData" through the stored form, Base64
    // and the scramble), the same text on every run.
    static std::string loginSaveDataKey();
    // The record, read from the settings store first while it is empty; still empty when nothing is stored.
    static std::shared_ptr<UserSaveData> getUserSaveData();
    // Reads the stored record into `userSaveData`; true when one was read, and the sound manager
    // then takes its switches. A value that does not decode is logged and gives false.
    static bool Login();
    // Writes `userSaveData` into its settings-store entry (the store's save puts it on disk).
    static void LoginDataSave();
    // A new record with these login values in `userSaveData` (not yet written).
    static void LoginDateInit(const std::string& uuid, const std::string& id, const std::string& pw,
                              const std::string& accessToken);
    // The keyless scramble: in every even-numbered pair of characters the two are swapped, odd
    // pairs stay, a last unpaired character is dropped. Its own inverse on texts of even length.
    static std::string to_StringPassword(const std::string& s);
    // Screens call it after changes; the player's game lives in the server's files, so it does nothing.
    static void save();
    // The gold mine's lines: the local server keeps none, so a player state without any gets its
    // first line in memory (`Mine::first`), which the mine screen then shows; `success` runs at
    // once and `failure` never. Nothing is read or written.
    static void restClientApiMineLoad(CustomDelegate success, CustomDelegate failure);
    // Whether a device record exists (read or made).
    static bool hasUserSaveData();
    // The display language: the record's when one exists, else the device's.
    static int systemLanguage();

    // The communication-failure text a failed game load shows.
    static constexpr const char* kLoadFailedText = "통신에 실패하였습니다.\n확인 후 다시 시도하여 주세요.";

    void awake() override;
    void start() override;
    // The back key, once a frame: a held key acts at most once per `kBackKeyRepeatMillis`.
    void update() override;
    // The back key's debounce: false within `kBackKeyRepeatMillis` of the last accepted check,
    // otherwise it stamps `touchTime` and answers true.
    bool isTouchEnable();
    static constexpr int64_t kBackKeyRepeatMillis = 150;
    // Prepares the server's save files, reads the device record and logs in with it, or opens
    // the login scene.
    void LoginCheck();
    // Where every login continues: stamps the login time and starts the game load.
    static void LoginSuccess();
    // The failure callback handed to the login manager: the login scene, the loading panel hidden.
    void LoginFailed();
    // The first time, the game load and then the hand-over; later, a reload of the player state
    // and the hand-over again.
    static void loadLevelTerritory();
    // Starts the game load with `del` as its completion, once per process.
    void GameStart(CustomDelegate del);
    // The player state from the server: every loader in turn, stopping at the first failure.
    void restclientApiAllInfoLoad(CustomDelegate successDel, CustomDelegate failDel);
    // Sends the formation (each cell's hero list index, -1 for none).
    static void save_BattlePosition(CustomDelegate del);
    // Sends the strengthening of one formation cell; `del` runs on a non-empty reply.
    static void save_BattleUpgrade(const std::string& upgradePos, CustomDelegate del);
    // After the game load: the next tutorial scene, or the home territory scene.
    void handOver();

    bool isDataInit = false;
    bool bIsCheatMode = false;
    // The last accepted back-key check: local milliseconds counted from year 1; 0 before the first.
    int64_t touchTime = 0;

private:
    engine::Routine startUp();
    engine::Routine GameLoad();
    // The action-point timer: every 0.1 s of game time one run over the heroes, then it starts
    // itself again by name.
    engine::Routine actingTimer();
    void gameLoadFailed();
    CustomDelegate gameLoadDel_;
    engine::GameObject* rootTwoLevelsUp() const;
};

}  // namespace shell
