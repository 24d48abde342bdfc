#pragma once
// The defence tutorial, the controller of its scene: a copy of the home map (hero areas, the ten
// hero slots of the deck with their tiles) and, under "TutorialUIRoot", copies of the home header
// and of the deck screen. On entry it hides the real hub, fills the header copy, places the
// player's heroes (deck entries 4i..4i+3 of slot i + 1) and records the start marker 210001 the
// defence way: unrecorded, the record goes out and home loads at once; recorded, the guided steps
// run from 0: the defence button unlocks, the deck view opens, texts of sheet "88010009", the
// second hero is selected, moved to the first free slot, two more texts, and "Back" sends the
// deck (`server::VelRequests::JsonApi`), whose answer either way records 210000 and goes home.
//
// Each handler acts only at its own step (`nTutorialStep`, never going back):
// 0 TutorialTouch, 30 the unlock's end, 40 TutorialTouch, 41/50/60/61/70/90 TutorialTouch,
// 100 HeroIconTouch, 110 HeroMoveIconTouch, 120 HeroTileTouch, 121/130 TutorialTouch,
// 140 BackButtonTouch, 150 waiting for the deck's answer.
#include "engine/Component.h"
#include "engine/Math.h"
#include "shell/Char.h"
#include "territory/DeckSceneMode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Material;
class Routine;
}  // namespace engine

namespace tutorials {

class TutorialDefence : public engine::Behaviour {
public:
    using _SceneMode = territory::DeckSceneMode;

    static constexpr const char* kSheet = "88010009";
    static constexpr const char* kStartMarker = "210001";
    static constexpr const char* kEndMarker = "210000";
    static constexpr const char* kUIRoot = "TutorialUIRoot";
    static constexpr const char* kCharPos = "Char Pos";
    static constexpr const char* kSlots = "Arrangement/Arrangement/Pos/My";
    static constexpr const char* kDefenceButton = "Sprite/temp/Tutorial_Button_Defence";
    static constexpr const char* kDeckSaved = "RestClinet.JsonAPI success";
    static constexpr int kHeroLimit = 5;
    static constexpr const char* kHeroLimitText = "영웅은 5명까지만 배치 가능합니다.";

    static void describe(engine::TypeInfo<TutorialDefence>& t);
    static engine::Ref<TutorialDefence> my;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    // --- Touches and delayed calls, by name ---
    void TutorialTouch(engine::GameObject* obj);
    void HeroIconTouch(engine::GameObject* obj);
    void HeroMoveIconTouch(engine::GameObject* obj);
    void HeroTileTouch(engine::GameObject* obj);
    void BackButtonTouch(engine::GameObject* obj);
    void InvokeEffectCheck();
    void InvokeCameraZoomIn();

    // Records a marker the defence way: nothing when the client lists it; else the record
    // (`shell::VelLib::setTutorialListUpdate`, which lists it on the server's "1"), whatever the
    // answer, then home.
    void setTutorialListUpdate(const std::string& id);
    // Selects a placed hero (modes Normal, TowerSelect and HeroSelect only).
    void HeroTouch(engine::GameObject* obj);

    _SceneMode SceneMode() const { return nSceneMode; }
    void SceneMode(_SceneMode mode) { nSceneMode = mode; }
    int Step() const { return nTutorialStep; }

    void CreateFollowers(engine::Transform* parent);
    // Every free spot of every area of `parent` into `listEmptyFollowerSlots`.
    void initEmptyFollowerSlot(engine::Transform* parent);
    // The position of a random spot of the area "Char Pos/<key>"; the origin when none.
    engine::Vec3 getRandomPos(const std::string& key);

    // --- Steps ---
    void CreateHeroes(engine::Transform* charPos);
    // The hero's model for deck slot `slot` on the first free spot of `charPos`, wandering; none
    // (logged) without its template or a free spot.
    engine::GameObject* CreateHero(engine::Transform* charPos, int slot, const shell::Char& hero);
    void UnLockEffect(engine::Transform* button);
    void SetModeDefence();
    void CreateHeroIcons();
    void CreateHeroMoveAndDeleteIcon(engine::Transform* slot);
    void setGuideEffect(engine::Transform* parent, float scale);
    void ResetGuideEffect();
    void ActiveUnits(bool on);
    void setImpossibleAreaRed(const std::string& path, bool on);
    void setHeroAreaRed(const std::string& path, bool on);
    void ResetSelectMark();
    void ResetHeroIconSelect();
    void RemoveAllHeroMoveAndDelIcon();

    std::shared_ptr<engine::Material> matMChoice;
    std::shared_ptr<engine::Material> matShadow;
    int nTutorialStep = 0;
    int nBuildPoint = 0;
    std::vector<engine::Ref<engine::Transform>> listFollowers;
    std::vector<engine::Ref<engine::Transform>> listHeros;
    engine::Ref<engine::Transform> tutorialLabel;
    engine::Ref<engine::Transform> tutorialUI;
    engine::Ref<engine::Transform> mainUI;
    engine::Ref<engine::Transform> deckUI;
    engine::Ref<engine::Transform> lockEffect;
    engine::Ref<engine::Transform> guideEffect;
    engine::Ref<engine::Transform> dragHero;
    engine::Ref<engine::Transform> lastOverdHeroTile;
    _SceneMode nSceneMode = _SceneMode::None;
    std::optional<shell::Char> selectedHeroInfo;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<engine::Transform>> listEmptyFollowerSlots;

private:
    void makeLabel();
    // The label shown with row `row` of the sheet.
    void showRow(int row);
    void hideLabel();
    engine::Transform* slots();
    // The hero number inside a model name ("13021002": 2); -1 when it is none.
    static int heroNumberOf(const std::string& modelName);
    void deckAnswered();
    void dropIcon(engine::Transform* icon);
};

}  // namespace tutorials
