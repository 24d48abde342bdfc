// The binary from a stored login through the hub, with an input script: the hub with its
// countdown, the hero room's followers tab, a follower put on the lead hero, back home where it
// strolls, the forge and home again. The screenshots are kept in the build folder's shots/ as
// demo-script-hub.png, demo-hero-room.png (the follower picked), demo-hero-room-slot.png (on the
// slot), demo-home-follower.png and demo-forge.png.
#include "BinaryRun.h"
#include "StoredLogin.h"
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
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUserKey = tests::kStoredUserKey;
constexpr const char* kFollower = "flwr:Demo-Room-Flwr-000001";

struct HeroRoomRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-hero-room-" + std::to_string(::getpid()));
    HeroRoomRun() { fs::remove_all(storage); }
    ~HeroRoomRun() override { fs::remove_all(storage); }

    std::optional<engine::Json> stored(const char* name) {
        auto text = engine::files::read(storage / name);
        return text ? engine::parseJson(*text) : std::nullopt;
    }
    // A new account with a stored game-services login, every tutorial recorded and one follower
    // that follows nobody.
    void storedLogin() {
        // 33000 (the shop overlay) opens the forge's lock badge.
        tests::storeNewAccount(storage, tests::kEveryTutorialAndTheShop);
        if (::testing::Test::HasFatalFailure()) return;
        engine::Json follower = {{"f_key", kFollower}, {"key", kUserKey}, {"index", 99050001}, {"rateOfIncrease", 0.0},
                                 {"grade", 1}, {"useHeroIndex", -1}, {"useMineIndex", -1}, {"strengthenCount", 0},
                                 {"maxStrengthenCount", 5}, {"strengthenHistory", engine::Json::array()}};
        ASSERT_TRUE(engine::files::writeAtomic(storage / "FollowerInfo.dat", engine::Json::array({follower}).dump() + "\n"));
    }
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
};

const char* kScript =
    "waitfor GameScene/UI Root/MainUI/Sprite/temp/Button_EventGacha 60\n"
    "wait 90\n"
    "screenshot hub.png\n"
    "tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE\n"
    "waitfor GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/4_Follwer 10\n"
    "wait 20\n"
    "tap GameScene/UI Root/CharRoomUI/Lodge/ON_Button_D\n"
    "wait 10\n"
    "tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower1\n"
    "wait 10\n"
    "screenshot room-pick.png\n"
    "tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/BottomSlot/Type3/Fllower_0\n"
    "wait 30\n"
    "screenshot room.png\n"
    "tap GameScene/UI Root/CharRoomUI/Lodge/MenuButton/BackButton\n"
    "wait 420\n"
    "screenshot home-follower.png\n"
    "tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonC/ButtonC\n"
    "waitscene Forge 30\n"
    "wait 30\n"
    "screenshot forge.png\n"
    "tap Forge/ForgeUI/BackButton\n"
    "waitscene 11010002 30\n"
    "wait 60\n"
    "quit\n";

}  // namespace

TEST_F(HeroRoomRun, AFollowerPutOnTheLeadHeroInTheRoomStrollsAtHomeAndTheForgeLeadsBack) {
    storedLogin();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(engine::files::writeAtomic(storage / "room.input", kScript));
    std::string out = tests::runMorvane(storage, "--frames 9000 --input " + (storage / "room.input").string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log();
    const std::string text = log();
    // The lead hero (hero 0 of the server's list) wears the follower in slot 0, as stored.
    auto heroes = stored("HeroInfo.dat");
    ASSERT_TRUE(heroes && heroes->is_array() && !heroes->empty());
    EXPECT_EQ((*heroes)[0]["equipFollowerInfo"][0], kFollower) << text;
    // The forge was entered and left for home, which loaded twice in all.
    EXPECT_NE(text.find("scene 'Forge' loaded"), std::string::npos);
    size_t homes = 0;
    for (size_t at = text.find("scene '11010002' loaded"); at != std::string::npos; at = text.find("scene '11010002' loaded", at + 1))
        ++homes;
    EXPECT_EQ(homes, 2u);
    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    for (auto [shot, name] : {std::pair{"hub.png", "demo-script-hub.png"}, {"room-pick.png", "demo-hero-room.png"}, {"room.png", "demo-hero-room-slot.png"},
                              {"home-follower.png", "demo-home-follower.png"}, {"forge.png", "demo-forge.png"}}) {
        ASSERT_TRUE(fs::exists(storage / shot)) << shot;
        fs::copy_file(storage / shot, kept / name, fs::copy_options::overwrite_existing);
    }
}
