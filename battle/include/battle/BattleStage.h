#pragma once
// The stage controller on a round map's "BattleMapRoot". When the map starts it sets the round
// up (routine "StartSetUp"): the formation's heroes with their followers, the round row's enemies,
// castle weapons and towers (or pending waves, released by the routine "StageTimeGen" once the
// round clock passes their time), the HUD icons and, in round 1, the timer. A plunder map sets up
// the opponent's defence instead (routine "PillageSetUp", `PlunderSetUp`). It owns the map's
// table of named positions and the static record of hero HP carried from round to round. Its
// back-screen lays the dark material over every child of "MapTexture" and the camera reset gives
// each child's own back. The live controller is `battleStage` (set when enabled, none once
// destroyed).
#include "battle/BattleHudLink.h"
#include "battle/CharUnitTimeGenData.h"
#include "battle/FollowerParamInfo.h"
#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Renderer;
}
namespace shell {
class Char;
class Stage;
}

namespace battle {

class CharUnit;
class SheetRow;

class BattleStage : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleStage>& t);
    static engine::Ref<BattleStage> battleStage;
    // The player's record of the launched story stage (the HUD link's launch: its stage in its
    // realm and territory); none is logged with `why`.
    static const shell::Stage* storyStageRecord(const char* why);
    // Hero character index to the HP it had at its last set-up or hit; kept across rounds.
    static std::map<int, int>& HeroHpSet();

    void onEnable() override;
    void start() override;
    void onDestroy() override;

    // Starts the round set-up (also sent by name by the tutorial battle).
    void startSetUp();
    // Starts the plunder set-up: the own side as in round 1, the opponent's heroes and towers
    // from the plunder search's match.
    void pillageSetUp();
    // Rebuilds the position table: every object three levels below "BattlePos", keyed by the
    // three names one after the other; a duplicate key is logged and the first one kept.
    void SetSMPos();
    const std::map<std::string, engine::Ref<engine::Transform>, std::less<>>& StagePosDic() const { return stagePosDic; }
    // The position of that key, or none (logged with the map's name).
    engine::Transform* position(const std::string& key) const;
    // Enemy position number of slot s: (s mod maxEnumyPos) + (s div maxEnumyPos).
    int enemyPos(int slot) const;
    // Brings the earliest pending wave forward (the field was cleared early).
    void stageNextTimeGen() { CharUnitTimeGenData::bringNextForward(charUnitTimeGenDataList); }

    // The round's battle starts once: the start banner (routine "battleStartView") and the
    // units' passive effects ("passiveEffect" to every "CharBattle").
    void battleStart();
    // The end of a round or of the stage: the routine "endEvent". A won round that is not the
    // last begins the round change (once, while the UI camera is still on); the last one waits
    // 2.6 s and either ends the battle or, on a first clear with a closing cut-scene, clears the
    // field and plays "D_" + id; a lost round opens the defeat.
    void stageEnd();
    // Boss maps: the camera moves to "BattlePos/CameraPos/" + `cameraPosIndex` (1 or 2) in 4 s and
    // rests there from now on.
    void cameraMove();

    // The parent of world-space range rings: made on first use under "Mapinfo", 5 times the
    // scale of "GameScene"/"UI Root", with a UI panel. None without "Mapinfo".
    engine::Transform* TempUIParent();

    // Lays the dark back-screen over the map background.
    void setBackScreen();
    // Removes it; the scene name is not used.
    void setBackMatName(std::string sceneName);
    // Applies setMat to every child of "MapTexture" with material m (none: give back).
    void setBackMat(const std::shared_ptr<engine::Material>& m);
    void setMat(const std::string& name, engine::Renderer* r, const std::shared_ptr<engine::Material>& m);
    // The dark material, or none (logged) when the registry lacks the pair.
    static std::shared_ptr<engine::Material> darkMaterial();

    bool isPlunderMap = false;
    std::string stageName;
    STAGETYPE nStageType = STAGETYPE::STORY;
    bool isStart = false;
    bool isBattleStart = false;
    int maxEnumyPos = 7;
    std::vector<CharUnitTimeGenData> charUnitTimeGenDataList;
    int cameraPosIndex = 1;
    bool isBlackScreen = false;
    // Renderer name to the material it had before the back-screen.
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> tempMatDic;
    int roundTime = 0;

private:
    friend class PlunderSetUp;
    engine::Routine StartSetUp();
    engine::Routine PillageSetUp();
    engine::Routine battleStartView();
    engine::Routine StageTimeGen();
    engine::Routine endEvent();
    // Starts the HUD's round change unless the UI camera is already off (it has begun).
    void beginRoundChange();
    // The id of the stage's first-clear cut-scene, "-1" for none (also when a record is missing).
    std::string firstClearCutScene() const;
    std::string storyCutScene() const;
    std::string tributeCutScene() const;
    // Every unit off and gone, groups and pool emptied, then the cut-scene; its end ends the battle.
    void playCutScene(const std::string& id);
    struct HeroPlacement {
        int cell = 0;
        int heroIndex = -1;
        engine::GameObject* unit = nullptr;
        std::shared_ptr<CharUnit> group;
        bool waitsForWeapon = false;  // its legacy animation went: the weapon changes next frame
    };
    // The first half of placing the hero of formation cell i: unit, group and position. The round
    // set-up finds the hero by the entry's place in the list, a plunder by its character index.
    HeroPlacement beginHero(int cell, bool plunder = false);
    // The rest: weapon, stats, followers and the move to the formation target. A plunder sets
    // every hero up and gives followers whatever the HP record.
    void finishHero(HeroPlacement& hero, bool isRoundStart, bool plunder = false);
    // Members for the hero's followers while it has HP on record (always on a plunder); their
    // parameters, in order.
    std::vector<FollowerParamInfo> giveFollowers(CharUnit& group, int heroIndex, int charIndex, bool plunder);
    void setWeaponRange(engine::GameObject& unit, const shell::Char& hero);
    void bindHud(const std::vector<HeroPlacement>& heroes);
    void placeEnemies(const SheetRow& round);
    void placeTowers(const SheetRow& round);
    void setUpTimer();
    void playMusic();

    std::map<std::string, engine::Ref<engine::Transform>, std::less<>> stagePosDic;
    engine::Ref<engine::Transform> tempUIParent;
};

}  // namespace battle
