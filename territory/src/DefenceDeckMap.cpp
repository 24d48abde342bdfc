/*
 * Runs the defence deck editor: it keeps the scene mode and the state of every tile, previews and
 * places towers, and passes hero touches on to DeckHeroEditing. Tiles are named by a number from
 * 1, and tile n belongs to listTileState[n - 1] and to the player's defensePosition[n - 1]; the
 * first kFirstTowerEntry entries are the heroes'. Enabling sets the mode to None, under which
 * tower touches are ignored until InitDefenceDeck sets Normal. A preview from CreateAlphaTower is
 * held in dragTower, follows the touched tile in the drag modes and is replaced by a real tower in
 * CreateTowerToDragTower.
 */
#include "territory/DefenceDeckMap.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Sprite.h"
#include "models/BattleUnit.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "DeckHeroEditing.h"
#include "territory/DefenceDeckUI.h"
#include "territory/TowerObject.h"
#include "territory/UnitNames.h"

#include <functional>

namespace territory {

namespace {


int towerCell(int nType, const char* column) {
    auto* store = shell::AutoXmlParser::Instance.get();
    if (!store) return 0;
    const std::string& cell = store->getAttributeFind("ecastleweapon", "idataindex",
                                                      std::to_string(DefenceDeckMap::kFirstTowerRow + nType), column);
    // The text is parsed twice with different fallbacks to tell a real 0 from no number: "25"
    // gives 25 both times, while "abc" gives 0 and -1 and is logged. The caller gets 0 in that
    // case.
    const int v = engine::text::toInt(cell, 0);
    if (cell.empty() || v != engine::text::toInt(cell, -1))
        ELOG_ERROR("content error: sheet \"ecastleweapon\" row {} has no number in \"{}\"",
                   DefenceDeckMap::kFirstTowerRow + nType, column);
    return v;
}

// Removes a component while its object is inactive (before it ever ran).
void strip(engine::World& world, engine::Component* c) {
    // Removed at once, since a deferred destroy would leave the component in place when the object
    // is switched on.
    if (c) world.destroyImmediate(c);
}

// Takes an object out of its parent before it goes, so that a search by name in the same frame
// no longer finds it.
void drop(engine::GameObject* g) {
    if (!g) return;
    g->transform()->setParent(nullptr);
    g->world().destroy(g);
}

// Destroys every child of `parent` whose name is one of `names`.
void dropChildren(engine::Transform* parent, std::initializer_list<const char*> names) {
    if (!parent) return;
    // Runs backwards because a dropped child leaves the parent at once and the later ones move up.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        for (const char* n : names)
            if (parent->child(i)->gameObject()->name() == n) {
                drop(parent->child(i)->gameObject());
                // The child at i is gone after the drop, so comparing further names would look at
                // another child or past the end.
                break;
            }
}

// `pick` maps a child's index to the object whose renderer is meant, which may be the child or
// something below it; it may return null.
void setRenderers(engine::Transform* parent, bool on, const std::function<engine::Transform*(int)>& pick) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* t = pick(i);
        if (auto* r = t ? t->gameObject()->getComponent<engine::Renderer>() : nullptr) r->setEnabled(on);
    }
}

// Every descendant tagged "AlphaPossible", depth first.
void alphaParts(engine::Transform* t, const std::shared_ptr<engine::Material>& m) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->child(i);
        if (c->gameObject()->compareTag("AlphaPossible"))
            if (auto* r = c->gameObject()->getComponent<engine::Renderer>()) r->setSharedMaterial(m);
        alphaParts(c, m);
    }
}

struct IconPose {
    engine::Vec3 position, rotation;
    int width, height;
    engine::Vec3 colliderCentre, colliderSize;
    const char* sprite;
};

// Adjusts the icon's first child, which carries the picture and the collider. A null icon is
// accepted because makeIcon returns one when the template is missing.
void poseIcon(engine::GameObject* icon, const IconPose& pose) {
    if (!icon || icon->transform()->childCount() == 0) return;
    engine::Transform* face = icon->transform()->child(0);
    face->setLocalPosition(pose.position);
    face->setLocalRotation(engine::Quat::euler(pose.rotation.x, pose.rotation.y, pose.rotation.z));
    face->setLocalScale({1, 1, 1});
    if (auto* sprite = face->gameObject()->getComponent<engine::ui::Sprite>()) {
        sprite->setSpriteName(pose.sprite);
        sprite->setWidth(pose.width);
        sprite->setHeight(pose.height);
    }
    if (auto* box = face->gameObject()->getComponent<engine::BoxCollider>()) {
        box->setCenter(pose.colliderCentre);
        box->setSize(pose.colliderSize);
    }
}

}  // namespace

// The touch names registered here are the strings given to ButtonMessage::setFunctionName in this
// file and in DeckHeroEditing, so renaming one means changing both places.
void DefenceDeckMap::describe(engine::TypeInfo<DefenceDeckMap>& t) {
    t.base<engine::Behaviour>();
    t.method("TowerTouch", &DefenceDeckMap::TowerTouch);
    t.method("setActiveTile", &DefenceDeckMap::setActiveTile);
    t.method("HeroIconTouch", &DefenceDeckMap::HeroIconTouch);
    t.method("HeroTouch", &DefenceDeckMap::HeroTouch);
    t.method("HeroTileTouch", &DefenceDeckMap::HeroTileTouch);
    t.method("HeroMoveIconTouch", &DefenceDeckMap::HeroMoveIconTouch);
    t.method("HeroDeleteIconTouch", &DefenceDeckMap::HeroDeleteIconTouch);
}

void DefenceDeckMap::start() {
    deckUI();
    if (engine::Transform* places = transform()->find("Arrangement/Arrangement")) places->gameObject()->setActive(false);
}

void DefenceDeckMap::onEnable() {
    engine::Transform* cam = transform()->find("Main Camera");
    mainCamera = engine::Ref<engine::Camera>(cam ? cam->gameObject()->getComponent<engine::Camera>() : nullptr);
    nSceneMode = _SceneMode::None;
}

void DefenceDeckMap::InitDefenceDeck() {
    nSceneMode = _SceneMode::Normal;
    // Also builds the tile state list on the first run.
    ResetBuildIcon();
}

std::shared_ptr<engine::Material> DefenceDeckMap::material(const char* name) {
    auto* hub = models::bremto::QDManager::my.get();
    return hub ? hub->materialsDic.Item(name) : nullptr;
}

void DefenceDeckMap::shadow(engine::Transform* of, const char* path, const char* materialName) {
    engine::Transform* part = of ? of->find(path) : nullptr;
    if (auto* r = part ? part->gameObject()->getComponent<engine::Renderer>() : nullptr) r->setSharedMaterial(material(materialName));
}

std::vector<engine::Ref<engine::GameObject>>& DefenceDeckMap::heroes() { return DeckHeroEditing::heroes(*this); }

// --- Red marks ---

void DefenceDeckMap::setImpossibleAreaRed(const std::string& path, bool on) {
    engine::Transform* area = transform()->find(path);
    if (!area) return;
    // The area is switched on whatever `on` says, since an inactive one would show nothing; the
    // marks themselves are turned on and off by their renderers.
    area->gameObject()->setActive(true);
    setRenderers(area, on, [area](int i) { return area->child(i); });
}

void DefenceDeckMap::setHeroAreaRed(const std::string& path, bool on) {
    engine::Transform* places = transform()->find(path);
    // The marker's name follows from the slot's position among its siblings, the first one holding
    // "001", so the slots must stay in order.
    setRenderers(places, on, [places](int i) { return places->child(i)->find(padded(i + 1, 3)); });
}

void DefenceDeckMap::setTowerAreaRed(const std::string& path, bool on) {
    engine::Transform* tiles = transform()->find(path);
    setRenderers(tiles, on, [tiles](int i) { return tiles->child(i); });
}

// --- Selection, markers and icons ---

void DefenceDeckMap::ResetSelectMark() {
    // Puts the ordinary shadow back on the last selected tower and hero but keeps both references.
    // It therefore has to run before dragTower or dragHero is given a new value, or the old object
    // would stay highlighted.
    if (dragTower && dragTower->gameObject()->name() == "Tower_Obj" && dragTower->gameObject()->getComponent<TowerObject>())
        shadow(dragTower.get(), "1/Shadow", "Shadow");
    if (dragHero) shadow(dragHero.get(), "Shadow", "Shadow");
}

void DefenceDeckMap::TowerTouch(engine::GameObject* obj) {
    if (!obj) return;
    // A tower can't be selected while something is being added, moved or dragged.
    if (nSceneMode != _SceneMode::Normal && nSceneMode != _SceneMode::TowerSelect && nSceneMode != _SceneMode::HeroSelect)
        return;
    ResetSelectMark();
    ResetBuildIcon();
    RemoveAllMoveAndDeleteIcon();
    RemoveAllHeroMoveAndDelIcon();
    if (DefenceDeckUI* ui = deckUI()) ui->ResetHeroIconSelect();
    dragTower = engine::Ref<engine::Transform>(obj->transform());
    shadow(obj->transform(), "1/Shadow", "MChoice");
    CreateMoveAndDeleteIcon(obj->transform());
    nSceneMode = _SceneMode::TowerSelect;
    // CreateBuildIcon ignores the last tile, so noting the tower's own tile keeps a touch on it
    // from putting a build icon under the tower.
    lastOverdTile = engine::Ref<engine::Transform>(obj->transform()->parent());
}

engine::GameObject* DefenceDeckMap::makeIcon(engine::Transform* tile, const char* templateName) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(templateName) : nullptr;
    if (!prefab || !tile) {
        ELOG_ERROR("content error: no deck icon template \"{}\"", templateName);
        return nullptr;
    }
    engine::GameObject* icon = world().instantiate(*prefab, tile);
    if (!icon) return nullptr;
    // The removing methods and CreateBuildIcon search for exactly this name with its "(Clone)"
    // ending.
    icon->setName(std::string(templateName) + "(Clone)");
    icon->transform()->setParent(tile, false);
    icon->transform()->setLocalPosition({});
    icon->transform()->setLocalRotation({});
    icon->transform()->setLocalScale({kIconScale, kIconScale, kIconScale});
    icon->setActive(true);
    return icon;
}

void DefenceDeckMap::CreateMoveAndDeleteIcon(engine::Transform* tower) {
    engine::Transform* tile = tower ? tower->parent() : nullptr;
    if (!tile) return;
    // Clears a former pair first, so selecting the same tower again does not stack icons.
    RemoveMoveAndDeleteIcon(tile);
    poseIcon(makeIcon(tile, "MoveIcon"),
             {{65, 100, 40}, {30, 45, 0}, 174, 112, {43, 0, 0}, {87, 112, 0}, "DefenseDeck_Move"});
    poseIcon(makeIcon(tile, "DeleteIcon"),
             {{20, 120, 40}, {30, 45, 0}, 174, 112, {-43, 0, 0}, {87, 112, 0}, "DefenseDeck_Broken"});
}

void DefenceDeckMap::RemoveMoveAndDeleteIcon(engine::Transform* tile) {
    dropChildren(tile, {"DeleteIcon(Clone)", "MoveIcon(Clone)"});
}

void DefenceDeckMap::RemoveAllMoveAndDeleteIcon() {
    engine::Transform* tiles = transform()->find(kTiles);
    for (int i = 0; tiles && i < tiles->childCount(); ++i) RemoveMoveAndDeleteIcon(tiles->child(i));
}

void DefenceDeckMap::RemoveAllHeroMoveAndDelIcon() {
    engine::Transform* places = transform()->find(kHeroPlaces);
    for (int i = 0; places && i < places->childCount(); ++i)
        dropChildren(places->child(i), {"DeleteHeroIcon(Clone)", "MoveHeroIcon(Clone)"});
}

void DefenceDeckMap::CreateBuildIcon(engine::Transform* tile) {
    // A repeated touch on the same tile leaves its icon alone.
    if (!tile || tile == lastOverdTile.get()) return;
    engine::Transform* tiles = tile->parent();
    // Keeps at most one build icon among the tiles: any sibling that has one loses it and its
    // state goes back to None before the new one is made.
    for (int i = 0; tiles && i < tiles->childCount(); ++i) {
        engine::Transform* other = tiles->child(i);
        if (!other->find("BuildIcon(Clone)")) continue;
        dropChildren(other, {"BuildIcon(Clone)"});
        const int n = engine::text::toInt(other->gameObject()->name(), 0);
        if (n >= 1) setTileState(n - 1, TileState::None);
    }
    // Tile "012" gives 12 and so state index 11; a name that is no number gives 0 and touches no
    // state.
    const int n = engine::text::toInt(tile->gameObject()->name(), 0);
    if (n >= 1) setTileState(n - 1, TileState::Icon);
    makeIcon(tile, "BuildIcon");
}

// Goes by the recorded states and not by a search of the tree, and changes Icon entries only, so
// tiles marked Tower or Hero keep their state.
void DefenceDeckMap::ResetBuildIcon() {
    if (listTileState.empty()) initTileList();
    for (int i = 0; i < static_cast<int>(listTileState.size()); ++i) {
        if (listTileState[i] != TileState::Icon) continue;
        dropChildren(getTileToIndex(i), {"BuildIcon(Clone)"});
        listTileState[i] = TileState::None;
    }
}

void DefenceDeckMap::setActiveTile(engine::GameObject* obj) {
    engine::Transform* tile = obj ? obj->transform() : nullptr;
    if (!tile) return;
    if (nSceneMode == _SceneMode::Normal) {
        CreateBuildIcon(tile);
        // Set after CreateBuildIcon, which compares the tile with the previous one; the other way
        // round every touch would look like a repeat and no icon would appear.
        lastOverdTile = engine::Ref<engine::Transform>(tile);
        return;
    }
    if (nSceneMode == _SceneMode::TowerSelect) {
        // Touching a tile ends the tower's selection: its shadow and icons go, and the touch then
        // counts as one in Normal mode.
        nSceneMode = _SceneMode::Normal;
        ResetSelectMark();
        engine::Transform* tiles = tile->parent();
        for (int i = 0; tiles && i < tiles->childCount(); ++i) RemoveMoveAndDeleteIcon(tiles->child(i));
        CreateBuildIcon(tile);
        lastOverdTile = engine::Ref<engine::Transform>(tile);
        return;
    }
    lastOverdTile = engine::Ref<engine::Transform>(tile);
    // Copies the tile's local position, so the preview has to share the tiles' parent space.
    // getTileIndex later finds the tile by this exact position.
    if (dragTower && (nSceneMode == _SceneMode::DragNewTower || nSceneMode == _SceneMode::DragOldTower))
        dragTower->setLocalPosition(tile->localPosition());
}

// --- The preview and its placement ---

void DefenceDeckMap::CreateAlphaTower(engine::Transform* parent, int nType, int nBuildPrice, int nBuildCost,
                                      engine::Vec3 tilePos) {
    // Builds the preview, which gets a collider but, unlike a tower from placeTower, no button
    // that would select it.
    engine::GameObject* tower = makeTower(nType);
    if (!tower) return;
    tower->transform()->setParent(parent, false);
    tower->transform()->setLocalPosition(tilePos);
    tower->transform()->setLocalRotation(engine::Quat::euler(0, 270, 0));
    tower->transform()->setLocalScale({1, 1, 1});
    tower->setName("Tower_Obj");
    auto* box = tower->addComponent<engine::BoxCollider>();
    box->setCenter({0, 1, 0});
    box->setSize({2, 2, 2});
    // nameToLayer can answer with a negative number for an unknown name; layer 0 is used then.
    const int layer = std::max(0, world().tags().nameToLayer("Default"));
    tower->setLayer(layer);
    shell::VelLib::setLayer(tower->transform(), layer);
    if (auto* clips = tower->getComponentInChildren<engine::Animation>()) clips->play("01");
    // Carries the type, price and cost along, for CreateTowerToDragTower to read when the preview
    // is confirmed.
    auto* info = tower->addComponent<TowerObject>();
    info->TowerType = nType;
    info->BuildPrice = nBuildPrice;
    info->BuildCost = nBuildCost;
    dragTower = engine::Ref<engine::Transform>(tower->transform());
    vDragPos = tower->transform()->localPosition();
    alphaParts(tower->transform(), material("Tower Select"));
}

// Turns the preview into a real tower. Each failure returns before anything is changed, so the
// preview stays and can be moved on.
bool DefenceDeckMap::CreateTowerToDragTower() {
    auto* preview = dragTower ? dragTower->gameObject()->getComponent<TowerObject>() : nullptr;
    if (!preview) return false;
    const int n = getTileIndex(dragTower->gameObject());
    if (n < 1) return false;
    if (listTileState.empty()) initTileList();
    // Only a tile in state None takes a tower; this also keeps towers off the hero entries, which
    // initTileList marks Hero.
    if (listTileState[n - 1] != TileState::None) return false;
    const int type = preview->TowerType;
    engine::GameObject* tower = placeTower(getTileToIndex(n - 1), type);
    if (!tower) return false;
    auto* info = tower->getComponent<TowerObject>();
    // The values given to the preview replace those placeTower has just read from the sheet. They
    // must be copied before the drop, as `preview` is part of the object being destroyed.
    info->BuildPrice = preview->BuildPrice;
    info->BuildCost = preview->BuildCost;
    drop(dragTower->gameObject());
    dragTower = {};
    setTileState(n - 1, TileState::Tower);
    if (DefenceDeckUI* ui = deckUI()) ui->hideConfirmButtons();
    // The player's entry stores the sheet row and not the bare type: type 3 is written as
    // kFirstTowerRow + 3.
    if (auto* user = shell::UserData::userInfo.get()) user->defensePosition[n - 1] = std::to_string(kFirstTowerRow + type);
    return true;
}

void DefenceDeckMap::initTileList() {
    // assign fills the hero entries, then resize appends the rest as None up to kEntries.
    listTileState.assign(kFirstTowerEntry, TileState::Hero);
    listTileState.resize(kEntries, TileState::None);
}

DefenceDeckUI* DefenceDeckMap::deckUI() {
    // The search is repeated on each call until the panel is found, so callers have to expect
    // null.
    if (!deckUI_) deckUI_ = engine::Ref<DefenceDeckUI>(DefenceDeckUI::find());
    return deckUI_.get();
}

// Unlike CreateTowerToDragTower, this adds the tower's cost to the panel's BuildPoint and leaves
// the player's defensePosition as it is.
bool DefenceDeckMap::CreateTower(engine::Transform* tile, int nType) {
    if (!tile) return false;
    if (listTileState.empty()) initTileList();
    const std::string& name = tile->gameObject()->name();
    const int n = engine::text::toInt(name, 0);
    // The number comes from the tile's name and is used as an index below, so a name that is no
    // number (0) or one beyond the list is refused before a tower is made.
    if (n < 1 || n > static_cast<int>(listTileState.size())) {
        ELOG_ERROR("error!! tower nIndex is {} tile.name is {} listTileState.Count={}", n, name, listTileState.size());
        return false;
    }
    engine::GameObject* tower = placeTower(tile, nType);
    if (!tower) return false;
    setTileState(n - 1, TileState::Tower);
    if (DefenceDeckUI* ui = deckUI()) ui->BuildPoint += tower->getComponent<TowerObject>()->BuildCost;
    return true;
}

// The tower standing on the tile with its sheet's price and cost, touchable; nothing counted.
engine::GameObject* DefenceDeckMap::placeTower(engine::Transform* tile, int nType) {
    engine::GameObject* tower = makeTower(nType);
    if (!tower) return nullptr;
    tower->transform()->setParent(tile);
    // Parented first and then zeroed, so the tower stands at the tile's origin wherever the copy
    // was made.
    tower->transform()->setLocalPosition({});
    tower->transform()->setLocalRotation(engine::Quat::euler(0, 270, 0));
    tower->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    tower->setName("Tower_Obj");
    auto* info = tower->addComponent<TowerObject>();
    info->TowerType = nType;
    info->BuildPrice = towerCell(nType, "igold");
    info->BuildCost = towerCell(nType, "icost");
    auto* box = tower->addComponent<engine::BoxCollider>();
    box->setCenter({0, 1, 0});
    box->setSize({2, 2, 2});
    auto* touch = tower->addComponent<engine::ui::ButtonMessage>();
    // The deck itself receives the touch, under the name registered in describe.
    touch->setTarget(gameObject());
    touch->setFunctionName("TowerTouch");
    const int layer = world().tags().nameToLayer("Default");
    tower->setLayer(layer < 0 ? 0 : layer);
    shell::VelLib::setLayer(tower->transform(), layer < 0 ? 0 : layer);
    if (auto* clips = tower->getComponentInChildren<engine::Animation>()) clips->play("01");
    return tower;
}

engine::GameObject* DefenceDeckMap::makeTower(int nType) { return towerModel(world(), transform(), nType); }

// The template's copy under `holder`, stripped of its battle unit, state machine and navigation
// agent before it is switched on.
engine::GameObject* DefenceDeckMap::towerModel(engine::World& world, engine::Transform* holder, int nType) {
    const std::string name = std::to_string(kFirstTowerTemplate + nType);
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) {
        ELOG_ERROR("content error: no tower template \"{}\"", name);
        return nullptr;
    }
    // Under an inactive parent the copy cannot become active, which gives time to strip it before
    // its components would run.
    engine::GameObject* waiting = world.createObject("TowerWaiting", holder);
    waiting->setActive(false);
    engine::GameObject* tower = world.instantiate(*prefab, waiting->transform());
    if (tower) {
        strip(world, tower->getComponent<models::BattleUnit>());
        strip(world, tower->getComponent("CharBattle"));  // the battle's tower parts stay in the battle
        strip(world, tower->getComponent("CastleWeapon"));
        strip(world, tower->getComponent("StateMachineBehaviour"));
        strip(world, tower->getComponent<engine::NavMeshAgent>());
        // Taken out before the waiting object is destroyed, or the tower would go with it.
        tower->transform()->setParent(holder);
    }
    world.destroyImmediate(waiting);
    return tower;
}

// Returns the tile's number from 1, not an index: an object at the position of tile "045" gives
// 45. The exact comparison of floats works because setActiveTile copies the tile's local position
// unchanged.
int DefenceDeckMap::getTileIndex(engine::GameObject* obj) const {
    if (!obj) return -1;
    const engine::Vec3 at = obj->transform()->localPosition();
    for (int n = 1; n <= kEntries; ++n) {
        engine::Transform* tile = getTileToIndex(n - 1);
        if (!tile) continue;
        const engine::Vec3 p = tile->localPosition();
        if (p.x == at.x && p.y == at.y && p.z == at.z) return n;
    }
    return -1;
}

// Takes an index from 0 and adds one for the name: 44 looks for "045".
engine::Transform* DefenceDeckMap::getTileToIndex(int nIndex) const {
    return transform()->find(std::string(kTiles) + "/" + padded(nIndex + 1, 3));
}

void DefenceDeckMap::setTileState(int nIndex, TileState state) {
    if (listTileState.empty()) initTileList();
    // An index outside the list is silently ignored.
    if (nIndex >= 0 && nIndex < static_cast<int>(listTileState.size())) listTileState[nIndex] = state;
}

void DefenceDeckMap::setDefensePositionFromTileState() {
    auto* user = shell::UserData::userInfo.get();
    if (!user) return;
    // Rebuilds the tower entries from the Tower_Obj objects found under the tiles, without
    // consulting listTileState. Starting one past kFirstTowerEntry leaves the hero entries
    // untouched, and a tile without a tower is written as "-1".
    for (int n = kFirstTowerEntry + 1; n <= kEntries; ++n) {
        engine::Transform* tower = transform()->find(std::string(kTiles) + "/" + padded(n, 3) + "/Tower_Obj");
        auto* info = tower ? tower->gameObject()->getComponent<TowerObject>() : nullptr;
        if (info) user->defensePosition[n - 1] = std::to_string(kFirstTowerRow + info->TowerType);
        else user->defensePosition[n - 1] = "-1";
    }
}

void DefenceDeckMap::setHeroSlot(int slot, int charIndex) {
    auto* user = shell::UserData::userInfo.get();
    if (!user || slot < 1 || slot > 10) return;
    // Slot 3 with hero 7 writes "7" to entries 8 to 11; a charIndex of -1 marks the slot as free.
    // Slots outside 1 to 10 were turned away above, which also covers the -1 that callers get from
    // an unreadable name.
    for (int i = 0; i < 4; ++i) user->defensePosition[(slot - 1) * 4 + i] = std::to_string(charIndex);
}

// --- Heroes (the editing itself is the private piece `DeckHeroEditing`) ---

void DefenceDeckMap::HeroIconTouch(engine::GameObject* obj) { DeckHeroEditing::iconTouch(*this, obj); }
void DefenceDeckMap::HeroTouch(engine::GameObject* obj) { DeckHeroEditing::heroTouch(*this, obj); }
void DefenceDeckMap::HeroTileTouch(engine::GameObject* obj) { DeckHeroEditing::slotTouch(*this, obj); }
void DefenceDeckMap::CreateHeroMoveAndDeleteIcon(engine::Transform* slot) { DeckHeroEditing::createIcons(*this, slot); }
void DefenceDeckMap::HeroMoveIconTouch(engine::GameObject* obj) { DeckHeroEditing::moveIconTouch(*this, obj); }
void DefenceDeckMap::HeroDeleteIconTouch(engine::GameObject* obj) { DeckHeroEditing::deleteIconTouch(*this, obj); }
void DefenceDeckMap::SetHeroDefenceMode() { DeckHeroEditing::runToSlots(*this); }
void DefenceDeckMap::SetHeroIdleMode() { DeckHeroEditing::wanderAgain(*this); }
int DefenceDeckMap::heroNumber(engine::GameObject* hero) { return DeckHeroEditing::heroNumber(hero); }

int DefenceDeckMap::towerBudget() {
    auto* store = shell::AutoXmlParser::Instance.get();
    auto* user = shell::UserData::userInfo.get();
    if (!store || !user) return 0;
    // Field level 5 reads row 99011005.
    const int row = 99011000 + user->fieldLevel;
    const std::string& cell = store->getAttributeFind("fieldbuild", "idataindex", std::to_string(row), "icastleweaponcost");
    const int v = engine::text::toInt(cell, -1);
    // The fallback of -1 sets a missing or unreadable cell apart from a real budget of 0, which is
    // returned without an error.
    if (v < 0) {
        ELOG_ERROR("content error: sheet \"fieldbuild\" row {} has no tower budget \"icastleweaponcost\"", row);
        return 0;
    }
    return v;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::DefenceDeckMap)
