/*
 * Flies dropped coins into the HUD's bag and ends the stage when the last of them lands. bagGo
 * starts a tween to the bag, the tween's completion calls end by name, and end adds the coin's
 * worth to the gold counter and takes it off the shared coinNum. The target point is worked out
 * once per scene and shared by the coins. A coin still out when a scene loads goes back to the
 * pool without being counted.
 */
#include "battle_hud/BattleCoin.h"

#include "battle/BattleStage.h"
#include "battle_hud/BattleUI.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "shell/SoundManager.h"


namespace battle_hud {

// Holds the worth still to be collected, not the number of coins: end subtracts 50 for a gold
// coin, so whoever raises it has to use the same worth.
int BattleCoin::coinNum = 0;
engine::Vec3 BattleCoin::bagPos{};
std::string BattleCoin::sceneName;

namespace {

engine::Ref<engine::ui::Label> goldPointLabel;
engine::Ref<engine::GameObject> bag;

constexpr double kFlightLongest = 0.45;
constexpr double kFlightSpread = 0.2;

engine::Transform* underRoot(const char* path) {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    return root ? root->transform()->find(path) : nullptr;
}

// The viewport point of a world point seen by the root's UI camera (the camera object's own
// camera, else the first UI camera of the root's tree).
std::optional<engine::Vec3> rootViewport(engine::World& w, engine::Vec3 p) {
    engine::Transform* at = underRoot(BattleCoin::kRootCamera);
    if (auto* camera = at ? at->gameObject()->getComponent<engine::Camera>() : nullptr)
        return camera->worldToViewportPoint(p);
    engine::Transform* uiRoot = underRoot("UI Root");
    auto* ui = uiRoot ? uiRoot->gameObject()->getComponentInChildren<engine::ui::UICamera>(true) : nullptr;
    if (!ui) return std::nullopt;
    const engine::Vec2 s = ui->worldToScreen(p);
    // The fallback has screen pixels and divides by the screen size: x 640 on a screen 1280 wide
    // gives 0.5.
    return engine::Vec3{s.x / static_cast<float>(w.screen().width), s.y / static_cast<float>(w.screen().height), 0};
}

// The map's UI camera, else the game camera that holds it.
engine::Camera* mapCamera() {
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    engine::Transform* at = stage ? stage->transform()->find(BattleCoin::kMapCamera) : nullptr;
    // The search climbs from the map camera's object and stops below the stage's own transform, so
    // a camera outside the stage is not picked.
    for (; at && at != stage->transform(); at = at->parent())
        if (auto* camera = at->gameObject()->getComponent<engine::Camera>()) return camera;
    return nullptr;
}


}  // namespace

void BattleCoin::describe(engine::TypeInfo<BattleCoin>& t) {
    t.base<engine::Behaviour>();
    t.method("bagGo", &BattleCoin::bagGo);
    t.method("end", &BattleCoin::end);
}

// "Gold" may stand anywhere in the object's name, so a prefix or suffix added to a copy does not
// change the worth.
int BattleCoin::worthOf(const std::string& name) { return name.find("Gold") != std::string::npos ? 50 : 1; }

engine::ui::Label* BattleCoin::GoldPointLabel() {
    // The label is looked up again once the held one is gone, for example after a scene change.
    if (!goldPointLabel)
        if (engine::Transform* t = underRoot(kGoldLabelPath))
            goldPointLabel = engine::Ref<engine::ui::Label>(t->gameObject()->getComponent<engine::ui::Label>());
    return goldPointLabel.get();
}

engine::GameObject* BattleCoin::Bag() {
    if (!bag)
        if (engine::Transform* t = underRoot(kBagPath)) bag = engine::Ref<engine::GameObject>(t->gameObject());
    return bag.get();
}

engine::Vec3 BattleCoin::BagPos() {
    engine::World& w = engine::World::current();
    const engine::Scene* scene = w.activeScene();
    const std::string name = scene ? scene->name() : std::string();
    // The point is kept under the scene's name and stays fixed until another scene is active.
    if (name == sceneName) return bagPos;
    engine::GameObject* target = Bag();
    engine::Camera* camera = mapCamera();
    // The bag lies in the HUD's space and the coins in the map's. The bag's position is therefore
    // turned into a viewport point by the HUD camera and back into a world point by the map
    // camera, at kBagDepth.
    const auto viewport = target ? rootViewport(w, target->transform()->position()) : std::nullopt;
    // On failure the scene name is not stored, so the next coin tries again; this one flies to the
    // last known point.
    if (!viewport || !camera) {
        ELOG_ERROR("content error: the coins find no {}", !viewport ? "bag seen by the HUD's camera" : "map camera");
        return bagPos;
    }
    sceneName = name;
    bagPos = camera->viewportToWorldPoint({viewport->x, viewport->y, kBagDepth});
    return bagPos;
}

// ---- life cycle --------------------------------------------------------------------------------

void BattleCoin::onEnable() {
    if (engine::Renderer* r = shadow()) r->setEnabled(true);
    // A pooled coin is enabled many times; the flag keeps it to one listener.
    if (listening) return;
    engine::Ref<BattleCoin> self(this);
    sceneListener = world().sceneLoaded().add([self](const std::string&, int) {
        if (!self) return;
        // The flight is stopped first, otherwise its completion could still call end on a coin
        // already back in the pool.
        engine::tween::stop(self->gameObject());
        self->backToPool();
    });
    listening = true;
}

void BattleCoin::onDisable() { stopListening(); }

void BattleCoin::onDestroy() { stopListening(); }

void BattleCoin::stopListening() {
    // Both disable and destroy come through here; the flag makes the second call do nothing.
    if (listening) world().sceneLoaded().remove(sceneListener);
    listening = false;
}

engine::Renderer* BattleCoin::shadow() {
    if (!shadowRenderer)
        if (engine::Transform* t = transform()->find("Shadow"))
            shadowRenderer = engine::Ref<engine::Renderer>(t->gameObject()->getComponent<engine::Renderer>());
    return shadowRenderer.get();
}

void BattleCoin::backToPool() {
    if (auto* pooled = gameObject()->getComponent<engine::pool::Pooled>()) pooled->despawn();
    else gameObject()->setActive(false);
}

// ---- flight and arrival ------------------------------------------------------------------------

void BattleCoin::bagGo() {
    // The shadow is off during the flight; onEnable turns it on again when the coin is reused.
    if (engine::Renderer* r = shadow()) r->setEnabled(false);
    if (auto* pool = engine::pool::Pool::shared(world())) transform()->setParent(pool->transform());
    world().clock().setTimeScale(1);
    engine::tween::stop(gameObject());
    engine::tween::Args a;
    a.amount = BagPos();
    // The random share spreads the arrivals: a value of 0.5 gives 0.45 - 0.1 = 0.35 s.
    a.time = kFlightLongest - kFlightSpread * engine::Random::value();
    a.ease = engine::tween::Ease::EaseInCubic;
    // The method is found by the name registered in describe, so both must be renamed together.
    a.onComplete.method = "end";
    engine::tween::moveTo(gameObject(), a);
}

void BattleCoin::end() {
    const int worth = worthOf(gameObject()->name());
    // The label's text is the running total itself: "120" and a gold coin give "170".
    if (engine::ui::Label* label = GoldPointLabel()) label->setText(std::to_string(engine::text::toInt(label->text()) + worth));
    else ELOG_ERROR("content error: no gold counter at \"GameScene/{}\"", kGoldLabelPath);
    // With 51 left, a gold coin leaves 1 and the stage goes on; the next small coin brings it to 0
    // and stageEnd is called below.
    coinNum -= worth;
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundPlay("get_gold");
    engine::tween::stop(gameObject());
    if (BattleUI* hud = BattleUI::My()) hud->timerStop();
    // Coins landing close together share one run of the bag's clip instead of restarting it.
    if (engine::GameObject* b = Bag())
        if (auto* clip = b->getComponent<engine::Animation>(); clip && !clip->isPlaying()) clip->play();
    if (coinNum <= 0)
        if (battle::BattleStage* stage = battle::BattleStage::battleStage.get()) stage->stageEnd();
    // This comes last because it takes the coin out of play, and the steps above still use its
    // object.
    backToPool();
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleCoin)
