// The developer's battle through the binary: a stored login with a one-hero formation plays the
// first story stage headless to its result.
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

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct BattleRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-battle-" + std::to_string(::getpid()));
    BattleRun() { fs::remove_all(storage); }
    ~BattleRun() override { fs::remove_all(storage); }

    // A fresh account made by the local server, then a stored login, every tutorial passed and
    // only the player.s own hero in the formation.
    void storeLoginWithOneHero() {
        ASSERT_NE(tests::runMorvane(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);
        auto text = engine::files::read(storage / "UserInfo.dat");
        ASSERT_TRUE(text);
        auto user = engine::parseJson(*text);
        ASSERT_TRUE(user && user->is_object());
        (*user)["tutorialInfos"] = engine::Json::array();
        for (int id : {30000, 60000, 90000, 110000, 120000, 130000, 150000, 210000, 220000, 230000})
            (*user)["tutorialInfos"].push_back(id);
        (*user)["battlePosition"] = engine::Json::array({-1, -1, -1, -1, -1, -1, -1, 0, -1});
        ASSERT_TRUE(engine::files::writeAtomic(storage / "UserInfo.dat", user->dump() + "\n"));
        engine::Settings settings;
        settings.open(storage / "settings.json");
        shell::UserSaveData record("3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836", "id", "g", "dummy");
        settings.setString(shell::UserData::loginSaveDataKey(),
                           shell::UserData::to_StringPassword(shell::Base64::encode(shell::DeviceRecordForm::write(record))));
        ASSERT_TRUE(settings.save());
    }
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
};

// Each mark must come after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& marks) {
    size_t at = 0;
    for (const auto& mark : marks) {
        size_t found = text.find(mark, at);
        ASSERT_NE(found, std::string::npos) << "'" << mark << "' missing after offset " << at << "\n" << text;
        at = found + mark.size();
    }
}

}  // namespace

TEST_F(BattleRun, TheFirstStoryStageIsWonHeadless) {
    storeLoginWithOneHero();
    std::string out = tests::runMorvane(storage, "--battle 111001 --frames 20000");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    expectInOrder(log(), {"round 1 loads Round1110011", "battle result: Victory"});
}
