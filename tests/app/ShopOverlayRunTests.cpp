// The binary from a stored login with the first-play chain recorded (150000): the hand-over runs
// the defence, territory and gold-mine tutorials and comes home, where the hub shows the shop
// overlay; the main road's part road/shop-overlay.input plays it. Afterwards 33000 is recorded
// and the shop, altar and forge buttons answer taps, and so does the bar in the same run. The
// overlay's text with its arrow is kept as shots/demo-shop-overlay.png in the build folder.
#include "BinaryRun.h"
#include "MainRoad.h"
#include "StoredLogin.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ShopOverlayRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-shop-overlay-" + std::to_string(::getpid()));
    ShopOverlayRun() { fs::remove_all(storage); }
    ~ShopOverlayRun() override { fs::remove_all(storage); }
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
};

}  // namespace

TEST_F(ShopOverlayRun, AfterTheFirstPlayChainTheOverlayRecordsItsStepAndOpensTheShopMenus) {
    tests::storeNewAccount(storage, {30000, 60000, 90000, 110000, 120000, 130000, 150000});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(engine::files::writeAtomic(
        storage / "shop.input",
        tests::mainroad::shopOverlayPart() +
        // The badges are gone: the shop opens its popup, the forge its scene.
        "tap GameScene/UI Root/MainUI/Sprite/Button_Charge\n"
        "waitfor GameScene/UI Root/PopUpUI/Charge 5\nwait 20\nscreenshot shop-popup.png\n"
        "tap GameScene/UI Root/PopUpUI/Charge/CloseButton\nwait 20\n"
        "tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonC/ButtonC\n"
        "waitscene Forge 30\nwait 30\n"
        "tap Forge/ForgeUI/BackButton\n"
        "waitscene 11010002 30\nwait 120\n"
        // The bar opened with them, in the same run.
        "tap GameScene/UI Root/MainUI/Sprite/Button_VIP\n"
        "waitscene OM_Bar 30\nwaitfor GameScene/UI Root/VelUI/SlavelyUI/BackButton 10\nwait 30\nscreenshot bar.png\n"
        "tap GameScene/UI Root/VelUI/SlavelyUI/BackButton\n"
        "waitscene 11010002 30\nwait 120\nscreenshot home-after.png\nquit\n"));
    std::string out = tests::runMorvane(storage, "--frames 12000 --input " + (storage / "shop.input").string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log();
    const std::string text = log();
    EXPECT_NE(text.find("shop overlay: tutorial 33000 recorded"), std::string::npos);
    // Shown once: back from the forge the hub finds 33000 recorded.
    size_t shown = 0;
    for (size_t at = text.find("shop overlay: shown"); at != std::string::npos; at = text.find("shop overlay: shown", at + 1)) ++shown;
    EXPECT_EQ(shown, 1u);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    auto user = engine::parseJson(engine::files::read(storage / "UserInfo.dat").value_or(""));
    ASSERT_TRUE(user && user->is_object());
    const auto& ids = (*user)["tutorialInfos"];
    EXPECT_EQ(std::count(ids.begin(), ids.end(), engine::Json(33000)), 1);
    EXPECT_NE(text.find("scene 'OM_Bar' loaded"), std::string::npos);
    for (const char* shot : {"shop-row2.png", "gallery/23-shop-overlay.png", "shop-popup.png", "bar.png", "home-after.png"})
        EXPECT_TRUE(fs::exists(storage / shot)) << shot;
    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    fs::copy_file(storage / "shop-row2.png", kept / "demo-shop-overlay.png", fs::copy_options::overwrite_existing);
    fs::copy_file(storage / "shop-popup.png", kept / "demo-shop-overlay-after.png", fs::copy_options::overwrite_existing);
}
