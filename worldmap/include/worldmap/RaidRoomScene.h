#pragma once
// The raid room "Raid Room": five party slots on a stage, the lead hero in slot 1 under the
// player's nickname, the player's other heroes invitable under placeholder nicknames, and the
// start button, which launches the raid stage "111100" (its rounds on the boss map, the siege
// round last) as a raid battle through the stage launch's checks and start request.
#include "engine/Component.h"
#include "engine/Object.h"
#include "worldmap/RaidInfo.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace worldmap {

class RaidRoomScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RaidRoomScene>& t);

    static constexpr int kSlots = 5;
    static constexpr const char* kRaidStage = "111100";
    static constexpr const char* kMapScene = "RaidMap";
    // The raid's place in the realm: the first realm, territory 5.
    static constexpr int kRealm = 0;
    static constexpr int kTerritory = 5;

    static engine::Ref<RaidRoomScene> my;
    static const std::array<std::string, 7> _strTmpName;

    std::array<int, kSlots> _nCharIdx{-1, -1, -1, -1, -1};
    int _nSelectIdx = 0;
    std::vector<RaidInfo> _raidInfo;
    engine::Ref<engine::GameObject> _objLeader;
    engine::Ref<engine::GameObject> _traChar;

    const std::array<int, kSlots>& CharIdx() const { return _nCharIdx; }
    const std::vector<RaidInfo>& raidInfo() const { return _raidInfo; }
    // The placeholder nickname of invite row i.
    static const std::string& placeholderName(int row);

    void start() override;
    void onDestroy() override;

    void appearchar(int listIdx, const std::string& nickname);
    void disappearCha(int slot);
    bool chkInvite(int listIdx) const;

    void TouchCharCollider(engine::GameObject* go);
    void TouchCharBtn(engine::GameObject* go);
    void TouchSkillBtn(engine::GameObject* go);
    void TownBtn();
    // The raid's launch; false when a check or the start request refuses it.
    bool RaidStartBtn();

    engine::Transform* slot(int s) const;

private:
    void selectAndInvite(int slotIndex);
};

}  // namespace worldmap
