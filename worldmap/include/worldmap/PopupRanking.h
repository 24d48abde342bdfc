#pragma once
// The profile and ranking popup "UI Root/RN_UI/Popup_Profile" of "GameScene" (the hub's
// "User_Info"): five pages chosen on the left menu (profile with the lead hero's model, league
// table, fame ranking, plunder ranking, territory). Each showing starts on the profile page and
// asks the ranking service, one after another, for the player's own fame and plunder entries and
// the first 100 of both rankings; a failed step says "통신 실패" and the chain goes on. The chain's
// end fills the page shown then. Pages fill their labels and rows once per run; the hero model is
// rebuilt every time the profile page is filled.
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace worldmap {

class PopupRanking : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PopupRanking>& t);

    static constexpr const char* kPath = "UI Root/RN_UI/Popup_Profile";

    // The pages, in menu order.
    enum E_RANKING_STATE : int {
        RS_PROFILE = 0,
        RS_LEAGUE = 1,
        RS_USER_RANKING = 2,
        RS_PLUNDER_RANKING = 3,
        RS_TERRITORY = 4,
        RS_END = 5,
    };
    static constexpr int kPages = RS_END;

    int _eState = RS_PROFILE;
    std::array<engine::Ref<engine::GameObject>, kPages> _objRS;
    std::array<engine::Ref<engine::GameObject>, kPages> _objBtnE;
    std::array<engine::Ref<engine::GameObject>, kPages> _objBtnD;
    engine::Ref<engine::GameObject> _objLeader;
    engine::Ref<engine::GameObject> _traChar;
    bool _bPastLoad = false;
    std::array<bool, kPages> _barrinit{};

    void onEnable() override;
    void close();
    void TouchBtn(engine::GameObject* go);
    void chkState();
    void TouchResult();
    void OnTouchChar();
    void TouchGetCompensation();

    void SetProfile();
    void SetLeagueInfo();
    void SetUserRanking();
    void SetPlunderRanking();
    void SetTerritory();

private:
    engine::Routine Network_UserRanking();
    engine::Routine Network_UserPlunderRanking();
    engine::Routine Network_Ranking();
    engine::Routine Network_Plunder();
    engine::Routine Network_PastUserRanking();
    // One request of the chain: a failure says "통신 실패"; either way the routine goes on.
    engine::Routine ask(std::string url, std::function<bool(const std::string&)> parse);
    void findParts();
    void showPage(int page);

    bool built_ = false;
    bool joined_ = false;
};

}  // namespace worldmap
