#pragma once
// "D_88020026": a summoner "15011077" appears before the party on row 7, and on row 14 calls up
// five monsters "15011001" one after another, 0.35 s apart; that row's bubble opens once the
// fifth stands.
#include "cutscenes/scenes/Direction_2DScene.h"
#include "engine/Math.h"

#include <array>

namespace cutscenes {

class D_88020026 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020026>& t);

    static constexpr const char* kSummoned = "15011001";
    static constexpr int kSummons = 5;
    static constexpr double kSummonSeconds = 0.35;
    static constexpr int kTurnRow = 3;
    static constexpr int kAppearRow = 7;
    static constexpr int kSummonRow = 14;

    // Monsters summoned so far; never reset.
    int _nMonCnt = 0;
    // The summon places, set on row 14.
    std::array<engine::Vec3, kSummons> _vecarrMonPos{};

    int sceneNumber() const override { return 26; }
    void CharBehaviour() override;
    // One summoned monster at place `_nMonCnt`.
    void CreateMonster();
    // One summon a run, restarting itself; after the fifth, row 14's bubble.
    engine::Routine AppearMonster();

protected:
    void afterSetUp() override;
};

}  // namespace cutscenes
