// The device record: the scramble, its stored form in the settings store, login and its failures,
// the sound switches and the language it keeps.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/audio/AudioSource.h"
#include "shell/Base64.h"
#include "shell/DeviceRecordForm.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

using namespace engine;
using shell::Base64;
using shell::DeviceRecordForm;
using shell::UserData;
using shell::UserSaveData;

namespace {

int japaneseDevice() { return 22; }
int koreanDevice() { return 23; }

class DeviceRecord : public ::testing::Test {
protected:
    void SetUp() override {
        UserData::userSaveData.reset();
        UserSaveData::deviceLanguage = japaneseDevice;
        log::clearCaptured();
    }
    void TearDown() override {
        UserData::userSaveData.reset();
        UserSaveData::deviceLanguage = saved;
    }
    // Puts these bytes in the record's entry as the game stores a value: Base64, then the scramble.
    void storeBytes(const std::string& bytes) {
        loop.world().settings().setString(UserData::loginSaveDataKey(), UserData::to_StringPassword(Base64::encode(bytes)));
    }
    // A record with every field away from its default.
    static UserSaveData fullRecord() {
        UserSaveData r("3f9b7c1e-uuid", "player-id", "g", "dummy");
        r.invenItemIndexDic = {{"item:a", 0}, {"item:b", 2}};
        r.invenMonIndexDic = {{"flwr:x", 1}};
        r.towerPosList = std::vector<int>{4, -1, 7};
        r.isEffectSound = false;
        r.isBgmSound = false;
        r.isPush = false;
        r.gameSpeed = 2.4f;
        r.systemLanguage = 23;
        return r;
    }
    TestLoop loop;
    int (*saved)() = UserSaveData::deviceLanguage;
};

}  // namespace

TEST_F(DeviceRecord, ScrambleSwapsEveryEvenPairDropsALoneLastCharacterAndUndoesItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefgh", "bacdfegh"}, {"bacdfegh", "abcdefgh"}, {"abc", "ba"}, {"", ""}, {"a", ""}, {"abcdef", "bacdfe"}};
    for (auto [in, out] : cases) EXPECT_EQ(UserData::to_StringPassword(in), out) << in;
}

TEST_F(DeviceRecord, NewRecordHasTheDefaultsAndTheDevicesLanguage) {
    EXPECT_FALSE(UserData::hasUserSaveData());
    EXPECT_EQ(UserData::getUserSaveData(), nullptr);  // nothing stored: still empty
    UserData::LoginDateInit("u", "i", "g", "dummy");
    EXPECT_TRUE(log::capturedContains("LoginDateInit"));
    auto& r = *UserData::userSaveData;
    EXPECT_EQ(std::vector<std::string>({r.Uuid(), r.Id(), r.Pw(), r.AccessToken()}),
              (std::vector<std::string>{"u", "i", "g", "dummy"}));
    EXPECT_FLOAT_EQ(r.GameSpeed(), 1.7f);
    EXPECT_TRUE(r.Bgm() && r.Effect() && r.Push());
    EXPECT_TRUE(r.invenItemIndexDic.empty() && r.invenMonIndexDic.empty());
    EXPECT_EQ(r.SystemLanguage(), 22);
    EXPECT_FALSE(r.towerPosList.has_value());
    EXPECT_TRUE(r.DefenceTower().empty());  // the first read makes the list
    EXPECT_TRUE(r.towerPosList.has_value());
    // Made, not written.
    EXPECT_FALSE(loop.world().settings().hasKey(UserData::loginSaveDataKey()));
}

TEST_F(DeviceRecord, SaveRestartAndLoginGiveBackEveryField) {
    UserData::userSaveData = std::make_shared<UserSaveData>(fullRecord());
    UserData::LoginDataSave();
    std::string key = UserData::loginSaveDataKey();
    EXPECT_EQ(key, UserData::to_StringPassword(Base64::encode(DeviceRecordForm::write("LoginSaveData"))));
    loop.restart();  // the store is saved when the old world ends
    UserData::userSaveData.reset();
    ASSERT_TRUE(UserData::Login());
    EXPECT_EQ(*UserData::userSaveData, fullRecord());
    // An absent tower list stays absent through the stored form.
    UserData::userSaveData->towerPosList.reset();
    UserData::LoginDataSave();
    ASSERT_TRUE(UserData::Login());
    EXPECT_FALSE(UserData::userSaveData->towerPosList.has_value());
}

TEST_F(DeviceRecord, LoginOfWhatCannotBeARecordGivesFalseWithItsLogLine) {
    std::string record = DeviceRecordForm::write(fullRecord());
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* logged;  // nullptr: nothing logged
    };
    const Case cases[] = {
        {"no entry", [] {}, nullptr},
        {"an empty entry", [&] { loop.world().settings().setString(UserData::loginSaveDataKey(), ""); }, nullptr},
        {"a decoded text", [&] { storeBytes(DeviceRecordForm::write("LoginSaveData")); }, "login miss"},
        {"not Base64", [&] { loop.world().settings().setString(UserData::loginSaveDataKey(), "a*bc"); }, "save Exception : "},
        {"a truncated record", [&] { storeBytes(record.substr(0, record.size() - 3)); }, "save Exception : "},
        {"another version", [&] { storeBytes(std::string(record).replace(4, 1, "\x02")); }, "save Exception : "},
        {"a switch byte of 7",
         [&] { storeBytes(std::string(record).replace(record.size() - 11, 1, "\x07")); }, "save Exception : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loop.world().settings().deleteAll();
        UserData::userSaveData.reset();
        log::clearCaptured();
        c.store();
        EXPECT_FALSE(UserData::Login());
        EXPECT_EQ(UserData::userSaveData, nullptr);
        if (c.logged) {
            bool found = false;
            for (auto& line : log::captured()) found |= line.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found);
        } else {
            EXPECT_TRUE(log::captured().empty());
        }
    }
}

TEST_F(DeviceRecord, MutatedStoredFormsAreRejectedOrReadWholeAndNeverCrash) {
    const std::string good = DeviceRecordForm::write(fullRecord());
    ASSERT_NE(DeviceRecordForm::read(good).record, nullptr);
    // Every cut short of the whole record is refused with a reason.
    for (size_t n = 0; n < good.size(); ++n) {
        auto d = DeviceRecordForm::read(good.substr(0, n));
        EXPECT_EQ(d.record, nullptr) << n;
        EXPECT_FALSE(d.error.empty()) << n;
    }
    // Every byte changed three ways: refused, or a record whose stored form reads back the same.
    int refused = 0, read = 0;
    for (size_t at = 0; at < good.size(); ++at)
        for (unsigned char mask : {0x01, 0x80, 0xFF}) {
            std::string bad = good;
            bad[at] = static_cast<char>(bad[at] ^ mask);
            auto d = DeviceRecordForm::read(bad);
            if (!d.record) {
                EXPECT_FALSE(d.error.empty()) << at;
                ++refused;
                continue;
            }
            ++read;
            auto again = DeviceRecordForm::read(DeviceRecordForm::write(*d.record));
            ASSERT_NE(again.record, nullptr) << at;
            EXPECT_EQ(*again.record, *d.record) << at;
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);  // changed slots, texts and speeds are still records
    // Huge counts and lengths are checked against the bytes left, not allocated.
    std::string huge = good;
    huge.replace(6, 4, "\xff\xff\xff\x7f");
    EXPECT_NE(DeviceRecordForm::read(huge).error.find("truncated uuid"), std::string::npos);
    // Through the whole login, mutated entries never crash either.
    for (size_t at = 0; at < good.size(); at += 3) {
        std::string bad = good;
        bad[at] = static_cast<char>(~bad[at]);
        storeBytes(bad);
        UserData::userSaveData.reset();
        (void)UserData::Login();
    }
}

TEST_F(DeviceRecord, LoginHandsTheStoredSwitchesToTheSoundManager) {
    auto* sound = loop.create("Sound")->addComponent<shell::SoundManager>();
    loop.step();
    struct Case {
        bool bgm, effect;
        float music, effects;
    };
    for (Case c : {Case{false, true, 0.0f, 1.0f}, Case{true, false, 0.8f, 0.0f}}) {
        auto r = fullRecord();
        r.isBgmSound = c.bgm;
        r.isEffectSound = c.effect;
        UserData::userSaveData = std::make_shared<UserSaveData>(r);
        UserData::LoginDataSave();
        UserData::userSaveData.reset();
        sound->setBgmVolume(0.5f);
        sound->setEffectVolume(0.5f);
        ASSERT_TRUE(UserData::Login());
        EXPECT_FLOAT_EQ(sound->bgmVolume, c.music);
        EXPECT_FLOAT_EQ(sound->effectVolume, c.effects);
    }
    // The switches' setters reach the sound manager's volumes, and its playing music, at once.
    sound->bgmSoundPlay("town_1", true);
    UserData::userSaveData->setBgm(false);
    EXPECT_FALSE(UserData::userSaveData->Bgm());
    EXPECT_FLOAT_EQ(sound->bgmVolume, 0.0f);
    EXPECT_FLOAT_EQ(sound->bgmSource()->volume, 0.0f);
    UserData::userSaveData->setEffect(true);
    EXPECT_FLOAT_EQ(sound->effectVolume, 1.0f);
    EXPECT_FLOAT_EQ(sound->effectSource()->volume, 1.0f);
    shell::SoundManager::my = nullptr;
}

TEST_F(DeviceRecord, LanguageIsTheDevicesUntilARecordExistsThenTheRecords) {
    EXPECT_EQ(UserData::systemLanguage(), 22);
    UserData::LoginDateInit("u", "i", "g", "dummy");  // made on a Japanese device
    UserData::userSaveData->setSystemLanguage(10);    // English chosen in the options
    UserData::LoginDataSave();
    loop.restart();
    UserData::userSaveData.reset();
    UserSaveData::deviceLanguage = koreanDevice;  // the device changed meanwhile
    EXPECT_EQ(UserData::systemLanguage(), 23);
    ASSERT_TRUE(UserData::getUserSaveData());  // first use reads the store
    EXPECT_TRUE(UserData::hasUserSaveData());
    EXPECT_EQ(UserData::systemLanguage(), 10);
}
