#pragma once
// One row of the fame ranking page: trophy and colours for ranks 1 to 3, the rank, the nickname
// and the score. The plunder page's rows (`PlunderRankingParts`) are the same row under another
// message name. A touch answers "준비중입니다.".
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace online {
class LeaderboardInfo;
}

namespace worldmap {

class RankingParts : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RankingParts>& t);

    engine::Ref<engine::GameObject> _objTrophy;
    engine::Ref<engine::GameObject> _lbRankLabel;
    engine::Ref<engine::GameObject> _lbNickLabel;
    engine::Ref<engine::GameObject> _lbHonorLabel;

    void onEnable() override;
    void SetRankingPartsInfo(const online::LeaderboardInfo& info);
    void OnTouch();
};

}  // namespace worldmap
