#pragma once
// The result request of a won battle, chosen by the started stage's set-up sheet: a story stage
// or a raid posts "user/morvane/stage/result/", a tribute "user/morvane/tribute/result/", any
// other sheet (a mission) "user/morvane/mission/result/", each with its indexes from the start
// form and "c_time", the battle time truncated to whole seconds. `book` raises the clear count of
// the started stage in the player state once the reply is accepted.
#include <string>
#include <utility>
#include <vector>

namespace battle_hud {

class ResultPost {
public:
    enum class Kind { Story, Tribute, Mission };
    using Form = std::vector<std::pair<std::string, std::string>>;

    // From the launch the HUD holds (`battle::BattleHudLink::launch`).
    static ResultPost fromLaunch(float battleSeconds);

    // Sends the request; the reply as it came.
    std::string send() const;
    // A reply of one character or less is no result.
    static bool accepted(const std::string& reply) { return reply.size() > 1; }
    // The clear count of the started stage (a raid's stays); a stage without a record is logged.
    void book() const;

    Kind kind = Kind::Story;
    bool raid = false;
    std::string stageName;
    // The launch's realm (0-based) and territory (1..7), where `book` counts a story stage or a
    // mission.
    int realm = -1;
    int territory = 0;
    std::string path;
    Form form;

private:
    void bookStory() const;
    void bookTribute() const;
    void bookMission() const;
};

}  // namespace battle_hud
