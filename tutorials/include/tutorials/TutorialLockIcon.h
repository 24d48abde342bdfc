#pragma once
// A lock badge: a child of a menu button of the home HUD, of the hero window or of the battle
// HUD. While it shows, the button is locked: the badge covers it, swallows its touches and, for a
// few buttons, tells the player when the button opens. A fixed table names the tutorial whose
// recording unlocks each badged button. When it starts the badge hides itself if its tutorial is
// recorded, else it registers with the tutorial manager under its button's name; from then on
// only the manager's calls change it, with the unlock sequence or by hiding it.
#include "engine/Component.h"
#include "shell/CustomDelegate.h"

#include <array>
#include <string>
#include <vector>

namespace tutorials {

class TutorialLockIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TutorialLockIcon>& t);

    static constexpr size_t kPairs = 23;
    // Button name, unlocking tutorial id, pair after pair; "end" unlocks once no tutorial runs.
    static const std::array<std::string, 2 * kPairs> lockIconUnLockTutoIndex;
    static constexpr const char* kEndId = "end";
    static constexpr const char* kEffect = "Lock Effect1";
    static constexpr const char* kIconName = "Tutorial_IconLock";
    static constexpr const char* kTapName = "Tutorial_TapLock";
    static constexpr const char* kSound = "lockopen";
    static constexpr double kFadeAt = 0.32;
    static constexpr double kHideAfterFade = 0.68;
    static constexpr float kFadedAlpha = 0.005f;

    // The unlocking id of a button; "" for a button outside the table.
    static std::string unlockId(const std::string& buttonName);
    // The buttons whose unlocking id is `id`, in the table's order.
    static std::vector<std::string> buttonsUnlockedBy(const std::string& id);
    // What a touch on the locked button says; "" for the buttons that say nothing.
    static std::string touchText(const std::string& buttonName);

    void start() override;
    // The unlock sequence: the effect and its sound, the fade, then hidden and `del` run.
    engine::Routine unLock(shell::CustomDelegate del);
    // Touch handler of the badge; `go` is the touched object.
    void tutoLockTouch(engine::GameObject* go);

private:
    std::string buttonName() const;
    bool unlockedAtStart(const std::string& id) const;
};

}  // namespace tutorials
