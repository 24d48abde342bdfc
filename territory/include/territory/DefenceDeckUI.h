#pragma once
// The defence deck screen "GameScene/UI Root/VelUI/DefenseDeckUI": the icon bar of the player's
// heroes, the build points in use against the field's budget, the confirm, move-confirm and
// cancel buttons of a tower placement, the move and remove operations reached from a selected
// tower's icons, the tower popup's button and the way back home (the deck saved first, then the
// camera's move out). The home placement sets the build points to 0 and adds each stored tower's
// cost; a removal subtracts at once, a confirmed purchase adds.
//
// The deck save and the tower purchase go through `server::VelRequests::JsonApi` with the 96
// entries as plain numbers: "user/defence/deck/<uuid>" {"deck":[...]} and
// "user/defence/buyItem/<uuid>" {"i_idx":<row>,"deck":[...]}.
#include "shell/UIBase.h"

#include <cstddef>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Routine;
class Transform;
}

namespace territory {

class DefenceDeckMap;

class DefenceDeckUI : public shell::UIBase {
public:
    static constexpr const char* kPath = "UI Root/VelUI/DefenseDeckUI";
    static constexpr const char* kBuildConfirm = "BuildConfirmButton";
    static constexpr const char* kMoveConfirm = "MoveConfirmButton";
    static constexpr const char* kCancel = "CancelButton";
    static constexpr const char* kSaveFailed = "방어덱 저장에 실패했습니다. 잠시후 다시 시도해 주십시오.";
    static constexpr const char* kNotInDeck = "구매한 수성병기가 방어덱에 \\n포함되어 있지 않습니다.";
    static constexpr const char* kOverBudget = "야전레벨에 따른 최대 COST 범위를\\n 벗어난 요청입니다.";
    static constexpr int kNotInDeckCode = 1029;
    static constexpr int kOverBudgetCode = 1026;
    static constexpr float kIconStep = 130;
    static constexpr int kFirstPortrait = 17090001;

    static void describe(engine::TypeInfo<DefenceDeckUI>& t);
    // The panel under "GameScene"; none when the content has no such panel.
    static DefenceDeckUI* find();
    // The icon bar's icon of list position i: its first child (the template) for 0, else a copy of
    // it under the bar with its scale and rotation, `kIconStep` × i to the right, named "Hero" +
    // (i + 1).
    static engine::Transform* barIcon(engine::Transform* bar, std::size_t i);

    void onEnable() override;

    // The home map made ready for editing (the hub's zoom-in): the hub and the followers hidden,
    // this panel shown, the statue hidden, the slots, tiles and guide shown, the forbidden ground
    // marked, the heroes run to their slots, the build points shown and the camera's "DC_001" clip.
    void prepareMap();
    void UpdateUI();
    bool IsEnoughPoint(int nCost) const;
    void PopupButtonTouch(engine::GameObject* go = nullptr);
    void MoveButtonTouch(engine::GameObject* obj);
    void MoveConfirmButtonTouch(engine::GameObject* obj = nullptr);
    void BuildConfirmButtonTouch(engine::GameObject* obj = nullptr);
    void CancelButtonTouch(engine::GameObject* obj = nullptr);
    void RemoveButtonTouch(engine::GameObject* obj);
    void HeroIconTouch(engine::GameObject* go);
    void ResetHeroIconSelect();
    void BackButtonTouch(engine::GameObject* go = nullptr);
    void GoBackDefenceDeck();
    void CameraZoomOut();
    void InvokeCameraZoomOut();
    void InvokeCameraZoomInEnd();
    void OnRelease();
    void hideConfirmButtons();

    // The 96 entries joined with ",", as they stand in a request's array.
    static std::string deckEntries();

    engine::Ref<DefenceDeckMap> deck;
    engine::Ref<engine::Transform> transOldTower;
    engine::Ref<engine::Transform> territory;
    engine::Ref<engine::Camera> mainCamera;
    int BuildPoint = 0;

private:
    void findMap();
    void buildIconBar();
    void setButton(const char* name, bool on);
    void purchased(int cost, int price);
    void purchaseFailed(int code, const std::string& text, int tile);
    engine::Routine DestroyTower(engine::GameObject* tower);
};

}  // namespace territory
