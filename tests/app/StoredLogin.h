#pragma once
// A returning player's storage for the binary tests: the binary's local server makes a new account
// (run to the login scene), the stored user record gets the recorded tutorials (and any other
// change a test asks for), and the settings hold the game-services device record, so the next
// run signs in at once.
#include "BinaryRun.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Settings.h"
#include "shell/Base64.h"
#include "shell/DeviceRecordForm.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tests {

// The device record's user key, as the local server's new account is keyed.
inline constexpr const char* kStoredUserKey = "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836";

// Every tutorial of the demo's table but the shop overlay (33000).
inline const std::vector<int> kEveryTutorial = {30000, 60000, 90000, 110000, 120000, 130000, 150000, 210000, 220000, 230000};
// The same with the shop and plunder overlays (33000, 36000): without them the hub shows an
// overlay over home, whose tap area takes every tap until the overlay is played; the shop's also
// opens the shop menus' badges.
inline const std::vector<int> kEveryTutorialAndTheShop = {30000, 60000,  90000,  110000, 120000, 130000,
                                                          150000, 210000, 220000, 230000, 33000,  36000};

inline void storeGameServicesRecord(const std::filesystem::path& storage) {
    engine::Settings settings;
    settings.open(storage / "settings.json");
    shell::UserSaveData record(kStoredUserKey, "id", "g", "dummy");
    settings.setString(shell::UserData::loginSaveDataKey(),
                       shell::UserData::to_StringPassword(shell::Base64::encode(shell::DeviceRecordForm::write(record))));
    ASSERT_TRUE(settings.save());
}

inline void storeNewAccount(const std::filesystem::path& storage, const std::vector<int>& tutorials,
                            const std::function<void(engine::Json& user)>& edit = {}) {
    ASSERT_NE(runMorvane(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);
    auto text = engine::files::read(storage / "UserInfo.dat");
    ASSERT_TRUE(text);
    auto user = engine::parseJson(*text);
    ASSERT_TRUE(user && user->is_object());
    (*user)["tutorialInfos"] = engine::Json::array();
    for (int id : tutorials) (*user)["tutorialInfos"].push_back(id);
    if (edit) edit(*user);
    ASSERT_TRUE(engine::files::writeAtomic(storage / "UserInfo.dat", user->dump() + "\n"));
    storeGameServicesRecord(storage);
}

}  // namespace tests
