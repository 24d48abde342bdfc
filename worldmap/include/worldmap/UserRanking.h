#pragma once
// The fame ranking page "Page3" of the profile popup: the player's own row ("UserTap") and, once,
// one row per entry of the fame top list (copies of "RankTap"). The plunder page
// (`PlunderRanking`) is the same page over the plunder entries.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace online {
class LeaderboardInfo;
}

namespace worldmap {

class UserRanking : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<UserRanking>& t);

    static constexpr int kScrollBeyond = 3;

    engine::Ref<engine::GameObject> _objGrid;
    engine::Ref<engine::GameObject> _objRankTapParts;
    bool _bLoad = false;

    void onEnable() override;
    void SetRanking();

protected:
    virtual const char* templateName() const { return "RankTap"; }
    virtual const online::LeaderboardInfo& ownEntry() const;
    virtual const std::vector<online::LeaderboardInfo>& entries() const;
    virtual void fillRow(engine::GameObject& row, const online::LeaderboardInfo& entry) const;
};

}  // namespace worldmap
