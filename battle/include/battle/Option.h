#pragma once
// The options popup on "UI Root/Option" of "GameScene". The main variant (from the home hub)
// shows the login ID and nickname and switches sound, push and language and opens the outside
// pages; the battle variant (from the battle HUD) sets the battle speed, freezes game time while
// it is open and leaves or restarts the running battle. Every touch saves the device record and
// redraws. It lives with the battle because its leave actions tear the battle down.
#include "engine/Component.h"

#include <string>

namespace battle {

enum class OptionType { Main = 0, Battle = 1 };

class Option : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Option>& t);
    static constexpr const char* kForumUrlKey = "forumPageUrl";
    static constexpr const char* kDefaultForumUrl = "https://morvane.example.com/forum";
    // The stage whose way home reserves the review popup.
    static constexpr const char* kReviewStage = "111010";
    static constexpr float kSpeeds[3] = {1.0f, 1.7f, 2.4f};

    static engine::Ref<Option> my;
    // Shows the coupon box (the hub's `CreateCouponPopup`, set by the hub's library); none: the
    // coupon button only closes the popup, with an error line.
    using Hook = void (*)();
    static Hook couponBox;

    void start() override;
    void open(OptionType t);
    void init();
    void Close();
    void battleOptionButtonEvent(engine::GameObject* go);
    void mainOptionButtonEvent(engine::GameObject* go);
    void backHome();
    void reStart();
    void goLastWorldMap();
    // The hub's options button.
    void openMain(engine::GameObject* go);

    OptionType type = OptionType::Main;

private:
    engine::Routine timeZero();
    void initBattle();
    void initMain();
    void setShown(const std::string& path, bool on) const;
    void setSprite(const std::string& path, const std::string& sprite) const;
    void drawSwitch(const std::string& path, bool on) const;
    void drawLanguage() const;
    void closeStagePanel() const;
    void hideResultButton() const;
    void goneHome();
    void backToWorldMap();
};

}  // namespace battle
