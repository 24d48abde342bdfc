#pragma once
// The plunder search's controller, on the camera object of "OM_Plunder_AA": it shows the player's
// resources, asks the ranking service for the player's own rank (which fixes the league row of
// sheet "plunder" and with it the costs), plays the search staging and, once a match is handed
// over, flies the camera to one of the fourteen castles, stands the target's hero there and shows
// the target. "Plunder" runs the gold, ticket and inventory checks; "reSearch" plays the staging
// backwards and searches again.
//
// The match is kept in the statics `DicPlunderHeros` (one dictionary per defender hero) and
// `DicPlunderMatchUser` (the defender: "nickname", "selectedHero", "defencePosision"), which the
// plunder battle's set-up reads; `handOverMatch` is the one way to fill them.
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace worldmap {

class Pillage : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Pillage>& t);

    static constexpr const char* kRoot = "OM_Plunder_AA";
    static constexpr const char* kSheet = "plunder";
    static constexpr const char* kCloudClipL = "Pillage Camera Cloud Ani_L";
    static constexpr const char* kCloudClipR = "Pillage Camera Cloud Ani_R";
    static constexpr const char* kTutorialOverlay = "UI Root/RN_UI/Tuto_Plunder";
    static constexpr int kCastles = 14;
    static constexpr float kSearchSoundEvery = 1.5f;
    static constexpr float kEndDelay = 2.0f;
    static constexpr float kFlightStep = 12.0f;
    static constexpr float kArrived = 0.4f;
    static constexpr float kBehind = 9.0f;
    static constexpr float kAbove = 3.5f;
    static constexpr int kReturnFrames = 15;
    static constexpr float kCloseSpeed = -1.5f;

    // The running controller's object (for `PillageUI`), none outside the scene.
    static engine::Ref<engine::GameObject> my;

    // The match, none before one is handed over and after `PlunderSuccess`.
    static const std::optional<std::vector<engine::Json>>& DicPlunderHeros();
    static const std::optional<engine::Json>& DicPlunderMatchUser();
    static const std::string& PlunderMathchType();
    // Sets the three match statics and, in a running search, starts "Network_PlunderRanking".
    static void handOverMatch(std::vector<engine::Json> heroes, engine::Json user, std::string type);

    // Scene references.
    engine::Ref<engine::GameObject> leftCloud;
    engine::Ref<engine::GameObject> rightCloud;
    engine::Ref<engine::GameObject> searchItem;
    engine::Ref<engine::GameObject> castleParent;

    engine::Ref<engine::GameObject> targetTarget;
    bool _bViewInfo = false;
    bool _bReSearch = false;
    bool _bPlunderStart = false;
    bool _bSearchEff = false;
    // No operation here sets it; set at start, it drops the match.
    static bool _bPlunder;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The scene's buttons: "Touch" shows the target info once, "Plunder" checks and starts.
    void TouchPlunder(engine::GameObject* go);
    void reSearch();
    void PlunderInfo();
    void StartPlunder();
    void PlunderChar();
    void Network_Plunder();
    void Network_Plunder_Re();
    void PlunderSuccess();
    void PlunderStartFail();

    // The castle for a random value in [0, 1]: (int)(r × 1000) mod 14.
    static int castleNumber(float random);
    // The league of the target as the staging shows it: the service's when it knows the target,
    // else the defender's own.
    int targetLeague() const;
    // The camera's goal at a castle.
    static engine::Vec3 flightGoal(const engine::Transform& castle);
    // "LeagueMark_" + (league + 1) at its scale, on the sprite at `path` of the info panel.
    void leagueMark(const std::string& path, int league);

    engine::Transform* actionPanel() const;
    engine::Transform* infoPanel() const;
    engine::Transform* touchArea() const;

private:
    engine::Routine Network_UserRanking();
    engine::Routine ieSearchStart();
    engine::Routine SearchEffectSound();
    engine::Routine ieSearchEnd();
    engine::Routine castleTargeting();
    engine::Routine ieReSearch();
    engine::Routine Network_PlunderRanking();

    void askOwnRank(std::shared_ptr<bool> done);
    void askTargetRank(std::shared_ptr<bool> done);
    void hidePanels();
    void fillOwnBlock();
    void writeResources();
    void playClouds(float speed);
    void searchRenderer(bool on);
    void dropTargetModel();
    int ownLeague() const;
    int rowCost(int row, const char* column) const;
    engine::Transform* ui(const char* path) const;

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> flag_;
    engine::Ref<engine::GameObject> traChar_;
    // The defender's league from the match, for a target the service does not know.
    int matchLeague_ = 0;
    bool targetKnown_ = false;
};

}  // namespace worldmap
