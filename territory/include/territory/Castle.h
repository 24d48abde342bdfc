#pragma once
// The castle screen, on "Castle UI Root/Castle" of the scene "Castle": the territory level with
// its castle picture, the four building tabs (field, castle gate, rampart, mine) with their
// levels, caps, costs and effects, the build points, the next territory level's requirements, the
// gate's durability and a running territory upgrade's progress (redrawn once a second of wall
// clock). Its ways out are "Posmap", home and the level table (`CastleUpdatePopup`).
//
// No server rule stores building or territory levels, so the screen's level-up, quick-build and
// completion buttons only say so; the completion steps (`FieldLevelUp` .. `TerritoryLevelUpTemp`)
// are what the screen does once a request has been granted. A territory or building row, or a
// material, that the content lacks is a logged content error naming sheet and key; the labels it
// would fill keep their scene text.
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "territory/CastleRows.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Routine;
}

namespace territory {

class Castle : public engine::Behaviour {
public:
    static constexpr double kUpgradeEndDelay = 2.7;
    static constexpr int64_t kMinute = castle::kMinute;
    static constexpr const char* kUiRoot = "Castle UI Root";
    static constexpr const char* kPoorPoints = "빌드코스트가 부족합니다.";
    static constexpr const char* kRepaired = "성문이 수리되었습니다.";
    static constexpr const char* kTooEarly = castle::kTooEarly;
    static constexpr const char* kPoorFame = castle::kPoorFame;
    static constexpr const char* kPoorPlunder = castle::kPoorPlunder;
    static constexpr const char* kPoorHonour = castle::kPoorHonour;
    static constexpr const char* kPoorGold = castle::kPoorGold;

    static void describe(engine::TypeInfo<Castle>& t);

    void start() override;

    // Redraws the whole screen from the player state and the sheets.
    void UpdateCastle();
    // The upgrade frame from the stored start time; called at the start and every second.
    void UpdateUpgradeGuage();
    void SetUpgradeState(int64_t nUpgradeTime);

    // "Button_DEF" the scene "Posmap", "Button_Back" home, "UpgradeInfo" the level table.
    void ButtonTouch(engine::GameObject* go);
    // The tabs' level-up buttons, the quick build and the completion: "준비중입니다.".
    void LevelUpTouch(engine::GameObject* go);
    void QuickBuildTouch(engine::GameObject* go);
    void UpgradeCompliteTouch(engine::GameObject* go);

    // A granted tab level-up: the effect, the level up by one and its build points taken; with
    // fewer points than the new level costs "빌드코스트가 부족합니다." and nothing changes.
    void FieldLevelUp();
    void GateLevelUp();
    void RampartLevelUp();
    void MineLevelUp();
    // A granted gate repair: "consumeGold" taken, the gate restored to its maximum.
    void GateRePair(const engine::Json& getDic);
    // A granted territory upgrade: "upgradeTime" (milliseconds since 1970, local) starts it.
    void TerritoryLevelUp(const engine::Json& getDic);
    // The territory level "level" reached: the clip "Castle Upgrade", and 2.7 s later the new
    // territory row, the upgrade cleared and that row's build points granted.
    void TerritoryLevelUpTemp(const engine::Json& getDic);

    // True, with the reason in the OK dialog, while the next territory level cannot be started.
    // Reads the requirements back from the labels `UpdateCastle` wrote.
    bool CheckUpgradeError();

    int nTapAMaxLevel = 0;
    int nTapBMaxLevel = 0;
    int nTapCMaxLevel = 0;
    int nTapDMaxLevel = 0;
    int nTerritoryIndex = -1;
    engine::Ref<engine::GameObject> waitFilter;
    int64_t nMaxTerritoryUpgradeTime = -1;

private:
    void levelUp(const castle::Tab& tab);
    void drawTab(const castle::Tab& tab, std::optional<int64_t> territoryRow);
    void drawGate();
    void drawResources();
    void hideCover();
    engine::Routine GaugeClock();
    engine::Routine UpgradeEnd(engine::Json reply);
    engine::Transform* uiRoot() const;
};

}  // namespace territory
