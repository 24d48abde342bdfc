/*
 * Runs the screen where the player places, moves and removes defence towers on the home map.
 * prepareMap opens it, swaps the home view for the editing view and starts a camera clip; the
 * button handlers then work on the deck map's dragTower and scene mode. The player's
 * defensePosition list and the map's tile states both record what stands where, so handlers that
 * empty a tile change the two together. A build is bought from the server at once, while moves and
 * removals are sent with the next deck list. Leaving goes from BackButtonTouch through
 * GoBackDefenceDeck and a second camera clip to CameraZoomOut, which brings the main UI back.
 */
#include "territory/DefenceDeckUI.h"

#include "RowCopy.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "server/VelRequests.h"
#include "shell/CustomDelegate.h"
#include "shell/LanguageMgr.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "shell/VelLib.h"
#include "territory/DefenceDeckMap.h"
#include "territory/HomePlacement.h"
#include "territory/TowerObject.h"
#include "territory/Tower_Popup.h"

namespace territory {

using Mode = DefenceDeckMap::_SceneMode;

namespace {

std::string inCode(const char* text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

// Gives null when either the scene root or the path below it is missing, so callers test the
// result.
engine::GameObject* underGameScene(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A null root or an unknown path is passed over silently, which lets callers hand in an unset map
// reference.
void setActiveAt(engine::Transform* root, const char* path, bool on) {
    if (engine::Transform* t = root ? root->find(path) : nullptr) t->gameObject()->setActive(on);
}

// The id that ends the request paths: the saved one, or the server link's user key when there is
// no save or its id is empty.
std::string uuid() {
    const auto save = shell::UserData::getUserSaveData();
    return save && !save->Uuid().empty() ? save->Uuid() : std::string(shell::ServerLink::kUserKey);
}

// The camera's clip whose name without its first 9 characters is `index`: stopped, rewound, played.
engine::Animation* playCameraClip(engine::Camera* cam, const char* index) {
    auto* clips = cam ? cam->gameObject()->getComponent<engine::Animation>() : nullptr;
    if (!clips) return nullptr;
    clips->setEnabled(true);
    const std::string name = shell::VelLib::getTerritoryCameraAniName(clips, index);
    // With no such clip nothing is started, yet the animation is still returned, so the caller's
    // polling starts, finds nothing playing and finishes normally.
    if (engine::AnimationState* state = clips->state(name)) {
        clips->stop(name);
        state->restart();
        clips->play(name);
    }
    return clips;
}

// The camera's clip stopped and the animation switched off once it has ended; false while it plays.
bool endCameraClip(engine::Camera* cam, const char* index) {
    auto* clips = cam ? cam->gameObject()->getComponent<engine::Animation>() : nullptr;
    // A camera without an animation counts as ended; otherwise the polling would never stop.
    if (clips && clips->isPlaying()) return false;
    if (clips) {
        clips->stop(shell::VelLib::getTerritoryCameraAniName(clips, index));
        clips->setEnabled(false);
    }
    return true;
}

}  // namespace

// The two InvokeCamera names are the same strings that prepareMap and GoBackDefenceDeck give to
// invokeRepeating, so a rename has to be made in both places.
void DefenceDeckUI::describe(engine::TypeInfo<DefenceDeckUI>& t) {
    t.base<shell::UIBase>();
    t.field("BuildPoint", &DefenceDeckUI::BuildPoint);
    t.method("PopupButtonTouch", &DefenceDeckUI::PopupButtonTouch);
    t.method("MoveConfirmButtonTouch", &DefenceDeckUI::MoveConfirmButtonTouch);
    t.method("BuildConfirmButtonTouch", &DefenceDeckUI::BuildConfirmButtonTouch);
    t.method("CancelButtonTouch", &DefenceDeckUI::CancelButtonTouch);
    t.method("HeroIconTouch", &DefenceDeckUI::HeroIconTouch);
    t.method("BackButtonTouch", &DefenceDeckUI::BackButtonTouch);
    t.method("InvokeCameraZoomOut", &DefenceDeckUI::InvokeCameraZoomOut);
    t.method("InvokeCameraZoomInEnd", &DefenceDeckUI::InvokeCameraZoomInEnd);
    t.method("OnRelease", &DefenceDeckUI::OnRelease);
}

DefenceDeckUI* DefenceDeckUI::find() {
    engine::GameObject* panel = underGameScene(kPath);
    return panel ? panel->getComponent<DefenceDeckUI>() : nullptr;
}

// Looks for the tagged map first and falls back to the main scene's own object. All three
// references are set on each call and become null when their part is missing, which is why the
// other methods test them.
void DefenceDeckUI::findMap() {
    engine::GameObject* map = engine::GameObject::findWithTag("Territory");
    if (!map) map = shell::MainScene::my ? shell::MainScene::my->gameObject() : nullptr;
    territory = engine::Ref<engine::Transform>(map ? map->transform() : nullptr);
    engine::Transform* cam = map ? map->transform()->find("Main Camera") : nullptr;
    mainCamera = engine::Ref<engine::Camera>(cam ? cam->gameObject()->getComponent<engine::Camera>() : nullptr);
    deck = engine::Ref<DefenceDeckMap>(map ? map->getComponent<DefenceDeckMap>() : nullptr);
}

// findMap has to come first, because it sets the deck that is initialised below. A move left over
// from an earlier visit is forgotten here.
void DefenceDeckUI::onEnable() {
    findMap();
    transOldTower = {};
    buildIconBar();
    if (deck) deck->InitDefenceDeck();
    hideConfirmButtons();
}

void DefenceDeckUI::buildIconBar() {
    engine::Transform* bar = transform()->find("HeroIcon");
    auto* user = shell::UserData::userInfo.get();
    // Exactly one child means that only the first icon is there and the copies are still to be
    // made. More than one means the bar was already built, so enabling the panel again adds no
    // duplicates.
    if (!bar || !user || bar->childCount() == 0 || bar->childCount() > 1) return;
    for (size_t i = 0; i < user->charList.size(); ++i) {
        engine::Transform* icon = barIcon(bar, i);
        const shell::Char& hero = user->charList[i];
        if (icon->childCount() > 1) {
            if (auto* el = icon->child(0)->gameObject()->getComponent<engine::ui::Sprite>()) el->setSpriteName(hero.getElIconName("Icon"));
            // Portrait names advance by 100 per charIndex: charIndex 3 gives 300 plus
            // kFirstPortrait.
            if (auto* face = icon->child(1)->gameObject()->getComponent<engine::ui::Sprite>())
                face->setSpriteName(std::to_string(hero.charIndex * 100 + kFirstPortrait));
        }
    }
}

// The first hero uses the icon already in the bar, and later ones get a copy of it set off along
// x. Index 2 yields the copy named "Hero3", and OnRelease relies on that naming.
engine::Transform* DefenceDeckUI::barIcon(engine::Transform* bar, size_t i) {
    engine::Transform* first = bar->child(0);
    if (i == 0) return first;
    return copyAlongX(first, static_cast<int>(i), kIconStep, "Hero" + std::to_string(i + 1));
}

void DefenceDeckUI::OnRelease() {
    engine::Transform* bar = transform()->find("HeroIcon");
    // Runs from the last child down, since detaching a child shifts those after it. Index 0 is
    // left alone because it is the icon the copies are made from.
    for (int i = bar ? bar->childCount() - 1 : -1; i >= 1; --i) {
        engine::GameObject* copy = bar->child(i)->gameObject();
        // Only "Hero2" and higher are copies made by barIcon; a child with another name, or
        // "Hero1", stays.
        if (copy->name().rfind("Hero", 0) != 0 || engine::text::toInt(copy->name().substr(4), 0) < 2) continue;
        copy->transform()->setParent(nullptr);
        world().destroy(copy);
    }
}

// Opens the editor. Without a home map it returns before anything on screen has changed.
void DefenceDeckUI::prepareMap() {
    findMap();
    if (!territory) {
        ELOG_ERROR("defence deck: no home map (tag \"Territory\") to edit");
        return;
    }
    if (shell::MainScene* home = territory->gameObject()->getComponent<shell::MainScene>())
        HomePlacement::ActiveUnits(*home, false);
    gameObject()->setActive(true);
    setActiveAt(territory.get(), "HeroStatue", false);
    for (const char* path : {"Arrangement/SelectBox", DefenceDeckMap::kTiles, "Arrangement/Arrangement", "Arrangement/SettingLine"})
        setActiveAt(territory.get(), path, true);
    if (deck) {
        deck->setImpossibleAreaRed(DefenceDeckMap::kImpossible, true);
        deck->SceneMode(Mode::Normal);
        deck->SetHeroDefenceMode();
    }
    UpdateUI();
    // Polls for the end of the clip every 0.02 seconds, and only when the camera has an animation
    // to wait for.
    if (playCameraClip(mainCamera.get(), "DC_001")) invokeRepeating("InvokeCameraZoomInEnd", 0.02, 0.02);
}

void DefenceDeckUI::InvokeCameraZoomInEnd() {
    if (endCameraClip(mainCamera.get(), "DC_001")) cancelInvoke("InvokeCameraZoomInEnd");
}

void DefenceDeckUI::UpdateUI() {
    // Shows points used against the budget: 12 used out of 40 reads "12/40".
    if (engine::Transform* cost = transform()->find("CostFrame/CostText"))
        if (auto* label = cost->gameObject()->getComponent<engine::ui::Label>())
            label->setText(std::to_string(BuildPoint) + "/" + std::to_string(DefenceDeckMap::towerBudget()));
    shell::VelLib::ResetPublicResource();
}

bool DefenceDeckUI::IsEnoughPoint(int nCost) const { return DefenceDeckMap::towerFits(BuildPoint, nCost); }

void DefenceDeckUI::setButton(const char* name, bool on) { setActiveAt(transform(), name, on); }

void DefenceDeckUI::hideConfirmButtons() {
    setButton(kBuildConfirm, false);
    setButton(kMoveConfirm, false);
    setButton(kCancel, false);
}

void DefenceDeckUI::PopupButtonTouch(engine::GameObject*) {
    // The tower list opens only in normal mode, so a new build can't begin while a move is waiting
    // for its confirmation.
    if (!deck || deck->SceneMode() != Mode::Normal) return;
    setButton("Tower_Popup", true);
}

// Starts moving the selected tower. The placed tower stays where it is and a preview with the same
// type, price and cost is created at its tile; MoveConfirmButtonTouch or CancelButtonTouch decides
// which of them remains.
void DefenceDeckUI::MoveButtonTouch(engine::GameObject* obj) {
    if (!deck || !deck->dragTower) return;
    engine::Transform* old = deck->dragTower.get();
    auto* info = old->gameObject()->getComponent<TowerObject>();
    engine::Transform* tiles = territory ? territory->find(DefenceDeckMap::kTiles) : nullptr;
    // Everything needed is checked before the mode or the remembered tower changes, so an early
    // return leaves no half-started move.
    if (!info || !tiles || !old->parent()) return;
    transOldTower = engine::Ref<engine::Transform>(old);
    deck->SceneMode(Mode::DragOldTower);
    engine::Transform* icon = obj ? obj->transform()->parent() : nullptr;
    // The icons are removed from the grandparent of the touched button, or from the tower's own
    // parent when the button is missing or has no parent.
    deck->RemoveMoveAndDeleteIcon(icon ? icon->parent() : old->parent());
    deck->CreateAlphaTower(tiles, info->TowerType, info->BuildPrice, info->BuildCost, old->parent()->localPosition());
    setButton(kBuildConfirm, false);
    setButton(kMoveConfirm, true);
    setButton(kCancel, true);
    deck->heroMarks(true);
}

// The old tower's entry is emptied with the move, so that the deck saved on leaving holds the
// tower once.
void DefenceDeckUI::MoveConfirmButtonTouch(engine::GameObject*) {
    // If the tower can't be placed, the mode and the remembered old tower stay as they are and the
    // move remains pending.
    if (!deck || !deck->CreateTowerToDragTower()) return;
    deck->SceneMode(Mode::Normal);
    if (transOldTower) {
        // Tile numbers start at 1 while the state and position lists start at 0: tile 5 is entry
        // 4. A number below 1 means there is no tile to empty.
        const int n = deck->getTileIndex(transOldTower->parent() ? transOldTower->parent()->gameObject() : nullptr);
        if (n >= 1) {
            deck->setTileState(n - 1, DefenceDeckMap::TileState::None);
            if (auto* user = shell::UserData::userInfo.get()) user->defensePosition[n - 1] = "-1";
        }
        engine::GameObject* old = transOldTower->gameObject();
        old->transform()->setParent(nullptr);
        world().destroy(old);
        transOldTower = {};
    }
    deck->heroMarks(false);
}

void DefenceDeckUI::BuildConfirmButtonTouch(engine::GameObject*) {
    auto* preview = deck && deck->dragTower ? deck->dragTower->gameObject()->getComponent<TowerObject>() : nullptr;
    if (!preview) return;
    // These values are read while the preview is still the dragTower, before placing it; the
    // replies to the request need them later.
    const int type = preview->TowerType;
    const int cost = preview->BuildCost;
    const int price = preview->BuildPrice;
    const int tile = deck->getTileIndex(deck->dragTower->gameObject());
    if (!deck->CreateTowerToDragTower()) return;
    // The item number is kFirstTowerRow plus the tower type, and the deck list is read after the
    // tower has been placed.
    const std::string body = "{\"i_idx\":" + std::to_string(DefenceDeckMap::kFirstTowerRow + type) + ",\"deck\":[" + deckEntries() + "]}";
    // The reply may arrive after this panel is gone, so the callbacks hold a reference and test it
    // first.
    engine::Ref<DefenceDeckUI> self(this);
    server::VelRequests::JsonApi(
        "user/defence/buyItem/" + uuid(), body,
        [self, cost, price](int, const std::string&) {
            if (self) self->purchased(cost, price);
        },
        [self, tile](int code, const std::string& text) {
            if (self) self->purchaseFailed(code, text, tile);
        });
    // BuildPoint rises only in purchased, so a refused purchase has no points to give back.
    UpdateUI();
}

// The server took the price from the stored record; the player state in memory follows it, so the
// resource bar shows what a restart would find.
void DefenceDeckUI::purchased(int cost, int price) {
    ELOG_INFO("user/defence/buyItem/ success!!");
    // Price and cost are separate amounts: a price of 500 takes 2000 gold to 1500, while a cost of
    // 3 takes BuildPoint from 7 to 10.
    if (auto* user = shell::UserData::userInfo.get())
        user->resourcesSet(shell::ResourcesName::gold, user->resourcesGet(shell::ResourcesName::gold) - price);
    if (deck) {
        deck->SceneMode(Mode::Normal);
        deck->heroMarks(false);
    }
    BuildPoint += cost;
    UpdateUI();
}

// A purchase the server refused leaves no tower: the tower placed for it goes again.
void DefenceDeckUI::purchaseFailed(int code, const std::string& text, int tile) {
    if (deck) {
        // The tile came from getTileIndex and counts from 1, so one is subtracted for the lookup
        // and for both lists below.
        if (engine::Transform* t = tile >= 1 ? deck->getTileToIndex(tile - 1) : nullptr)
            if (engine::Transform* tower = t->find("Tower_Obj")) {
                tower->setParent(nullptr);
                world().destroy(tower->gameObject());
            }
        if (tile >= 1) {
            deck->setTileState(tile - 1, DefenceDeckMap::TileState::None);
            if (auto* user = shell::UserData::userInfo.get()) user->defensePosition[tile - 1] = "-1";
        }
        deck->SceneMode(Mode::Normal);
        deck->heroMarks(false);
    }
    // The two known codes replace the server's text with a translated message. Any other code
    // shows the server's text, or the general save failure when that is empty.
    std::string shown = text;
    if (code == kNotInDeckCode) shown = inCode(kNotInDeck);
    else if (code == kOverBudgetCode) shown = inCode(kOverBudget);
    else if (shown.empty()) shown = inCode(kSaveFailed);
    shell::PublicPopup::okPopupOpen(shown);
}

void DefenceDeckUI::CancelButtonTouch(engine::GameObject*) {
    // dragTower may still be the placed tower itself, which must survive a cancel; only a separate
    // preview is destroyed.
    if (deck && deck->dragTower && deck->dragTower != transOldTower) {
        engine::GameObject* preview = deck->dragTower->gameObject();
        preview->transform()->setParent(nullptr);
        world().destroy(preview);
        deck->dragTower = {};
    }
    transOldTower = {};
    if (deck) {
        deck->SceneMode(Mode::Normal);
        deck->heroMarks(false);
    }
    hideConfirmButtons();
}

// Takes the selected tower off the deck and gives its points back: 10 used with a cost of 3
// becomes 7. No request is sent here; the emptied entry reaches the server with the next deck
// list.
void DefenceDeckUI::RemoveButtonTouch(engine::GameObject* obj) {
    if (!deck || !deck->dragTower) return;
    engine::GameObject* tower = deck->dragTower->gameObject();
    auto* info = tower->getComponent<TowerObject>();
    if (!info) return;
    BuildPoint -= info->BuildCost;
    UpdateUI();
    if (auto* clips = tower->getComponentInChildren<engine::Animation>()) clips->play("08");
    tower->transform()->setLocalScale({0.25f, 0.25f, 0.25f});
    const int n = deck->getTileIndex(tower->transform()->parent() ? tower->transform()->parent()->gameObject() : nullptr);
    if (n >= 1) {
        deck->setTileState(n - 1, DefenceDeckMap::TileState::None);
        if (auto* user = shell::UserData::userInfo.get()) user->defensePosition[n - 1] = "-1";
    }
    // The falling tower is no longer a tower of the deck: untouchable, and not written back.
    world().destroy(info);
    if (auto* box = tower->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (auto* touch = tower->getComponent<engine::ui::ButtonMessage>()) touch->setEnabled(false);
    // The object stays for one more second so that its clip can be seen, and is then destroyed by
    // the routine.
    startRoutine("DestroyTower", DestroyTower(tower));
    engine::Transform* icon = obj ? obj->transform()->parent() : nullptr;
    deck->RemoveMoveAndDeleteIcon(icon ? icon->parent() : tower->transform()->parent());
    // Cleared so that later button touches don't act on the tower that is going away.
    deck->dragTower = {};
    deck->SceneMode(Mode::Normal);
    hideConfirmButtons();
    deck->heroMarks(false);
    deck->lastOverdTile = {};
}

engine::Routine DefenceDeckUI::DestroyTower(engine::GameObject* tower) {
    // The tower can disappear during the wait, so it is held by a reference and tested again
    // afterwards.
    engine::Ref<engine::GameObject> falling(tower);
    co_await engine::wait::seconds(1);
    if (falling) world().destroy(falling.get());
}

void DefenceDeckUI::HeroIconTouch(engine::GameObject* go) {
    if (deck) deck->HeroIconTouch(go);
}

void DefenceDeckUI::ResetHeroIconSelect() {
    engine::Transform* bar = transform()->find("HeroIcon");
    for (int i = 0; bar && i < bar->childCount(); ++i) setActiveAt(bar->child(i), "select", false);
}

// Joins the entries with commas and without quotes: "-1", "3", "-1" becomes -1,3,-1. Without
// player data the result is empty and the request carries an empty list.
std::string DefenceDeckUI::deckEntries() {
    std::string joined;
    auto* user = shell::UserData::userInfo.get();
    if (!user) return joined;
    for (const std::string& e : user->defensePosition) joined += (joined.empty() ? "" : ",") + e;
    return joined;
}

void DefenceDeckUI::BackButtonTouch(engine::GameObject*) {
    // Copies the tile states into the position list first, because the request body is built from
    // that list.
    if (deck) deck->setDefensePositionFromTileState();
    engine::Ref<DefenceDeckUI> self(this);
    server::VelRequests::JsonApi(
        "user/defence/deck/" + uuid(), "{\"deck\":[" + deckEntries() + "]}",
        [self](int, const std::string&) {
            if (self) self->GoBackDefenceDeck();
        },
        [self](int, const std::string&) {
            // A failed save also leaves the editor, but only once the player has closed the
            // message.
            shell::PublicPopup::okPopupOpen(inCode(kSaveFailed), shell::CustomDelegate([self] {
                                                if (self) self->GoBackDefenceDeck();
                                            }),
                                            nullptr);
        });
}

// Undoes what prepareMap set up: statue and home units return, and marks, icons and selections are
// cleared. The rest waits in CameraZoomOut until the camera clip has ended.
void DefenceDeckUI::GoBackDefenceDeck() {
    if (deck) deck->ResetSelectMark();
    gameObject()->setActive(false);
    if (engine::GameObject* bar = underGameScene("UI Root/VelUI/ResourceTap")) bar->setActive(false);
    setActiveAt(territory.get(), "HeroStatue", true);
    if (shell::MainScene* home = territory ? territory->gameObject()->getComponent<shell::MainScene>() : nullptr)
        HomePlacement::ActiveUnits(*home, true);
    if (deck) {
        deck->setDefensePositionFromTileState();
        deck->RemoveAllHeroMoveAndDelIcon();
        deck->RemoveAllMoveAndDeleteIcon();
        deck->ResetBuildIcon();
        deck->ResetSelectMark();
    }
    ResetHeroIconSelect();
    // With no camera animation there is nothing to wait for, so the closing steps run at once.
    if (!playCameraClip(mainCamera.get(), "DC_002")) return CameraZoomOut();
    invokeRepeating("InvokeCameraZoomOut", 0.05, 0.05);
}

void DefenceDeckUI::InvokeCameraZoomOut() {
    auto* clips = mainCamera ? mainCamera->gameObject()->getComponent<engine::Animation>() : nullptr;
    // A missing camera or animation falls through to the closing steps, so the main UI still comes
    // back.
    if (clips && clips->isPlaying()) return;
    CameraZoomOut();
    endCameraClip(mainCamera.get(), "DC_002");
    // Without a name this drops all of the panel's repeating calls, including a zoom-in poll that
    // is still running.
    cancelInvoke();
}

void DefenceDeckUI::CameraZoomOut() {
    setActiveAt(territory.get(), "Arrangement/SettingLine", false);
    if (engine::GameObject* hub = underGameScene("UI Root/MainUI")) hub->setActive(true);
    gameObject()->setActive(false);
    // The main UI is shown and the panel hidden before this test, so leaving works without a deck
    // map as well.
    if (!deck) return;
    deck->SceneMode(Mode::None);
    deck->setImpossibleAreaRed(DefenceDeckMap::kImpossible, false);
    deck->towerMarks(false);
    deck->heroMarks(false);
    setActiveAt(territory.get(), "Arrangement/Arrangement", false);
    deck->SetHeroIdleMode();
}

}  // namespace territory

ENGINE_DESCRIBED(territory::DefenceDeckUI)
