#pragma once
// The defence deck on the home map's root object: the state of each of the 96 deck entries, the
// towers built on the tiles "Arrangement/SelectBox/Weapon/041" to "096" from the stored deck, the
// re-writing of the tower entries from the placed towers, and the tower budget.
//
// The stored deck (`UserInfo::defensePosition`, 96 texts, "-1" empty): entries 4(p-1) to 4(p-1)+3
// hold the hero number (`Char::charIndex`) standing on hero place p (1 to 10), all four alike;
// entry n-1 holds the tower of tile n (41 to 96) as its row 99090001 + type, 8 characters.
//
// While the deck screen is shown the map is also the deck editor: touches on tiles, towers, hero
// slots and heroes (and the deck screen's buttons) turn into deck changes, by the editor's mode.
// Only a removal, a move or a placement changes tile states and entries; ending a selection
// changes neither.
#include "engine/Component.h"
#include "engine/Math.h"
#include "shell/Char.h"
#include "territory/DeckSceneMode.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class World;
class Material;
}

namespace territory {

class DefenceDeckUI;

class DefenceDeckMap : public engine::Behaviour {
public:
    enum class TileState { None = -1, Icon = 1, Tower = 2, Hero = 3 };
    static constexpr int kEntries = 96;
    static constexpr int kFirstTowerEntry = 40;
    static constexpr int kFirstTowerRow = 99090001;
    static constexpr int kFirstTowerTemplate = 15090001;
    static constexpr const char* kTiles = "Arrangement/SelectBox/Weapon";

    using _SceneMode = DeckSceneMode;
    static constexpr const char* kHeroPlaces = "Arrangement/Arrangement/Pos/My";
    static constexpr const char* kImpossible = "Arrangement/SelectBox/Impossible";
    static constexpr float kIconScale = 0.015f;
    static constexpr int kHeroLimit = 5;
    static constexpr const char* kHeroLimitText = "영웅은 5명까지만 배치 가능합니다.";
    static constexpr const char* kLastHeroText = "영웅은 반드시 한명 이상 배치되어야 합니다.";

    static void describe(engine::TypeInfo<DefenceDeckMap>& t);
    void start() override;
    void onEnable() override;

    _SceneMode SceneMode() const { return nSceneMode; }
    void SceneMode(_SceneMode mode) { nSceneMode = mode; }
    engine::Transform* LastOverdTile() const { return lastOverdTile.get(); }

    // Mode Normal, build markers removed.
    void InitDefenceDeck();

    // --- Towers ---
    // Selects a placed tower (modes Normal, TowerSelect and HeroSelect only).
    void TowerTouch(engine::GameObject* obj);
    // A tile touched or passed over: build marker, end of a selection, or the preview's snap.
    void setActiveTile(engine::GameObject* tile);
    // The see-through preview of a tower of type nType under parent at tilePos.
    void CreateAlphaTower(engine::Transform* parent, int nType, int nBuildPrice, int nBuildCost, engine::Vec3 tilePos);
    // The preview becomes a tower on the free tile it stands on; false (nothing changed) off the
    // tiles or on a tile that is not free.
    bool CreateTowerToDragTower();
    void CreateMoveAndDeleteIcon(engine::Transform* tower);
    void RemoveMoveAndDeleteIcon(engine::Transform* tile);
    void RemoveAllMoveAndDeleteIcon();
    void CreateBuildIcon(engine::Transform* tile);
    void ResetBuildIcon();
    void ResetSelectMark();
    void setImpossibleAreaRed(const std::string& path, bool on);
    void setHeroAreaRed(const std::string& path, bool on);
    void setTowerAreaRed(const std::string& path, bool on);
    void heroMarks(bool on) { setHeroAreaRed(kHeroPlaces, on); }
    void towerMarks(bool on) { setTowerAreaRed(kTiles, on); }

    // --- Heroes ---
    void HeroIconTouch(engine::GameObject* obj);
    void HeroTouch(engine::GameObject* obj);
    void HeroTileTouch(engine::GameObject* obj);
    void CreateHeroMoveAndDeleteIcon(engine::Transform* slot);
    void RemoveAllHeroMoveAndDelIcon();
    void HeroMoveIconTouch(engine::GameObject* obj);
    void HeroDeleteIconTouch(engine::GameObject* obj);
    // Every hero runs to its slot; every hero wanders again.
    void SetHeroDefenceMode();
    void SetHeroIdleMode();
    // The hero number of a hero object on the map (the entry of its deck place); -1 when none.
    static int heroNumber(engine::GameObject* hero);
    // A tower model of type nType under holder: the template 15090001 + nType without its battle
    // unit, state machine and navigation agent, active; none (logged) without the template.
    static engine::GameObject* towerModel(engine::World& world, engine::Transform* holder, int nType);
    // The material of the dictionary by name, none without the asset hub.
    static std::shared_ptr<engine::Material> material(const char* name);

    // 40 × Hero, then 56 × None.
    void initTileList();
    // A tower of type nType on the tile: false (logged) when the tile's number is not 1 to 96.
    bool CreateTower(engine::Transform* tile, int nType);
    // The number 1 to 96 of the first tile whose local position is obj's exactly; -1 when none.
    int getTileIndex(engine::GameObject* obj) const;
    // The tile of list index nIndex (tile nIndex + 1); none when absent.
    engine::Transform* getTileToIndex(int nIndex) const;
    void setTileState(int nIndex, TileState state);
    // Entries 40 to 95 from the towers standing on the tiles: 99090001 + type, else "-1".
    void setDefensePositionFromTileState();

    // The four entries of hero place `slot` (1 to 10) all get the hero number; -1 empties them.
    static void setHeroSlot(int slot, int charIndex);
    // The tower budget: "icastleweaponcost" of sheet "fieldbuild" row 99011000 + the field level.
    static int towerBudget();
    // Whether a tower of cost c fits beside the build points in use.
    static bool towerFits(int used, int cost) { return towerBudget() >= used + cost; }

    engine::Ref<engine::Transform> dragTower;
    engine::Ref<engine::Transform> dragHero;
    engine::Vec3 vDragPos;
    std::vector<TileState> listTileState;
    std::vector<engine::Ref<engine::GameObject>> listHero;
    std::optional<shell::Char> selectedHeroInfo;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> lastOverdTile;
    _SceneMode nSceneMode = _SceneMode::None;

    DefenceDeckUI* deckUI();
    // The home scene's heroes, taken from the controller when the editor has none yet.
    std::vector<engine::Ref<engine::GameObject>>& heroes();

private:
    engine::GameObject* makeTower(int nType);
    engine::GameObject* placeTower(engine::Transform* tile, int nType);
    engine::GameObject* makeIcon(engine::Transform* tile, const char* templateName);
    void shadow(engine::Transform* of, const char* path, const char* materialName);
    engine::Ref<DefenceDeckUI> deckUI_;
};

}  // namespace territory
