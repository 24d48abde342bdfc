#pragma once
// The result screen at "UI Root/BattleUI/BattleResult5100": so far only its two victory entries,
// which take the result reply, set the panel type and show the screen.
#include "battle/BattleHudLink.h"
#include "engine/Component.h"

#include <string>

namespace battle_hud {

class BattleResult : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleResult>& t);

    static constexpr const char* kPath = "UI Root/BattleUI/BattleResult5100";

    // The cached screen, else the one at kPath below "GameScene" (none without it).
    static BattleResult* My();
    static engine::Ref<BattleResult> my;

    void onDestroy() override;

    void openVictory(const std::string& reply);
    void openPillageVictory(const std::string& reply);

    battle::ResultType type = battle::ResultType::Victory;
    // The reply the screen was opened with.
    std::string reply;

private:
    void open(battle::ResultType result, const std::string& text);
};

}  // namespace battle_hud
