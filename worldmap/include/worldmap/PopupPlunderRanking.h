#pragma once
// The plunder top ten "UI Root/RN_UI/Popup_PlunderRanking" of "GameScene", opened by the home
// statue. Each showing asks the ranking service for the first ten plunder entries; a failure says
// "통신 실패" and hides it. The board needs the first three users' representative heroes, which no
// source gives: a non-empty list answers "미구현" (its OK hides the popup), an empty one draws "-"
// in the ten labels and the popup can be closed. `SetInfo` draws the board from the list and the
// previews held.
#include "shell/UIBase.h"

#include "worldmap/PlunderRankingInfo.h"

#include <array>
#include <memory>

namespace worldmap {

class PopupPlunderRanking : public shell::UIBase {
public:
    static void describe(engine::TypeInfo<PopupPlunderRanking>& t);

    static constexpr const char* kPath = "UI Root/RN_UI/Popup_PlunderRanking";
    static constexpr int kStands = 3;
    static constexpr int kLabels = 10;

    std::array<PlunderRankingInfo, kStands> _arrPlunderRankingInfo;
    int _nCnt = 0;
    bool _bClose = false;

    void onEnable() override;
    void onTouch();
    void Network_RankingUser();
    void SetInfo();

private:
    engine::Routine Network_Ranking();
    void askList(std::shared_ptr<int> outcome);
    void standPreview(int stand);
};

}  // namespace worldmap
