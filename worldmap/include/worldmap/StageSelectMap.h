#pragma once
// The developers' test map (not on the player's road): when shown it closes every shared window,
// shows the world-map HUD and stands a display copy of the hero templates "05011001", "05011002",
// ... on the children of its "CharPos". A touch on a stage object (named by its "istageindex")
// checks that the stage's rounds and their map scenes exist and says so in a floating text when
// they do not.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace worldmap {

class StageSelectMap : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<StageSelectMap>& t);

    static constexpr int kFirstModel = 5011001;
    static constexpr float kModelScale = 2.0f;
    static constexpr const char* kNoSceneText = "맵씬이 존재하지 않습니다";
    static constexpr const char* kNoDataText = "맵데이터가 존재하지 않습니다";

    void onEnable() override;
    // Keeps the round list of the stage named by `go` (`roundList`) and checks its data.
    void touchStage(engine::GameObject* go);
    // The round list of the stage touched last (no launch starts from this map).
    std::vector<std::string> roundList;
    void close();

    // The round ids the check reads: "icamproundsetup" split at "/", then "isiegewarfare".
    static std::vector<std::string> roundsOf(const std::string& stage);
    // "" when every round but the last is in "morvaneround", the last in "morvanebossround" and
    // each map scene is in the build; else the text to show.
    static std::string checkRounds(const std::vector<std::string>& rounds);

private:
    void placeModels();
    void showText(const std::string& text);
};

}  // namespace worldmap
