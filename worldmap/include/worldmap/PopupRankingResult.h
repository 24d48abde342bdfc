#pragma once
// The reward table "Result_Popup" of the profile popup: the five rank bands of the fame or the
// plunder ranking (sheets "fameranking" and "plunderranking"), with the band that holds the
// player's own rank selected, and the selected band's currency rewards and item.
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace worldmap {

class PopupRankingResult : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PopupRankingResult>& t);

    static constexpr int kBands = 5;

    std::string _strSheetName;
    std::array<std::string, kBands> _strarrRank{"Tap1", "Tap2", "Tap3", "Tap4", "Tap5"};
    int _nSelectIdx = -1;
    engine::Ref<engine::GameObject> _lbRank;
    engine::Ref<engine::GameObject> _lbDia, _lbGold, _lbHonor, _lbPlunderP, _lbStamina;
    engine::Ref<engine::GameObject> _objFollower, _objArms, _objArmor, _objAccessary;
    std::map<std::string, std::string> _dicItem;
    std::vector<engine::Ref<engine::GameObject>> _lstObj;

    void onEnable() override;
    // `state` is the ranking popup's page: 2 the fame ranking, 3 the plunder ranking.
    void SetInfo(int state);
    void SelectRank(int nRank);
    void OnTouch(engine::GameObject* ob);
    void OnTouchItem(engine::GameObject* ob);
    void OnTouchClose();

    // The band of rank r by the "rankmax" cells of the sheet's five rows.
    static int bandOf(const std::string& sheet, int rank);

private:
    void SetItem();
    void SetItemPosition();
    engine::Ref<engine::GameObject>* currencyLabel(int kind);
};

}  // namespace worldmap
