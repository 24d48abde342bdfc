/*
 * Controls the raid map: on starting it closes open windows and sets up the shared stage HUD, and
 * it plays map music for as long as it is enabled. A touch on a map button either loads the raid
 * room or says that entry is not possible. Hover effects, clouds and the music number come from
 * StageMap.
 */
#include "worldmap/RaidMapScene.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/PublicPopup.h"
#include "shell/SoundManager.h"
#include "shell/StageSelectMapUI.h"
#include "worldmap/StageMap.h"

#include <exception>

namespace worldmap {

void RaidMapScene::describe(engine::TypeInfo<RaidMapScene>& t) {
    t.base<engine::Behaviour>();
    t.method("touchObject", &RaidMapScene::touchObject);
    t.method("pressObject", &RaidMapScene::pressObject);
    t.method("releaseObject", &RaidMapScene::releaseObject);
    t.method("cloudPosSet", &RaidMapScene::cloudPosSet);
}

void RaidMapScene::start() {
    // The delegate runs handlers that belong to other windows; an exception from one of them is
    // logged so that the HUD below is still set up.
    try {
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("raid map: closing the open windows failed: {}", e.what());
    }
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* hud = root ? root->transform()->find(shell::StageSelectMapUI::kPath) : nullptr;
    if (!hud) {
        ELOG_ERROR("content error: no \"GameScene/{}\" for the raid map", shell::StageSelectMapUI::kPath);
        return;
    }
    hud->gameObject()->setActive(true);
    // The HUD is shown without its "right" part on this map.
    if (engine::Transform* right = hud->find("right")) right->gameObject()->setActive(false);
}

void RaidMapScene::onEnable() {
    // The random value comes from the stream named "raid-map", and StageMap turns it into a track
    // number that is appended to the music prefix.
    const int n = StageMap::musicNumber(engine::Random::stream("raid-map").value());
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay(StageMap::kMusicPrefix + std::to_string(n), true);
}

void RaidMapScene::onDisable() {
    // The manager is tested here as well, since it may already be gone when the scene is taken
    // down.
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundStop();
}

void RaidMapScene::touchObject(engine::GameObject* go) {
    if (!go || !go->transform()->parent()) return;
    // The button's name decides: "1" opens the raid room, any other name gets the message that
    // entry is not possible.
    if (go->name() == "1") shell::BlackScreenLoad::levelLoad(kRoomScene);
    else shell::PublicPopup::okPopupOpen("입장하실 수 없습니다.");
}

void RaidMapScene::pressObject(engine::GameObject* go) { StageMap::hoverButton(go, true); }

void RaidMapScene::releaseObject(engine::GameObject* go) { StageMap::hoverButton(go, false); }

void RaidMapScene::cloudPosSet() { StageMap::placeClouds(transform()); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::RaidMapScene)
