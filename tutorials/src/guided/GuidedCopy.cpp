/*
 * Holds the steps that guided tutorial scenes share: covering the home screen, filling a copied
 * header, moving the arrow and playing the unlock effect. TutorialDefence, for one, hides the home
 * HUD and fills the header when enabled, and later calls startUnlock() and then polls
 * effectPlaying() to learn when it may go on. Objects that cannot be found are passed over, so a
 * step does less instead of stopping.
 */
#include "tutorials/guided/GuidedCopy.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "shell/MainScene.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"

#include <string>

namespace tutorials {

namespace {

void setText(engine::Transform* root, const std::string& path, const std::string& text) {
    engine::Transform* t = root ? root->find(path) : nullptr;
    if (auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

}  // namespace

// The returned arrow is what takeArrowBack() needs later; null means nothing was moved.
engine::Transform* GuidedCopy::placeArrow(engine::Transform* home, engine::Transform* target, const char* arrow, float scale) {
    engine::Transform* a = home ? home->find(arrow) : nullptr;
    if (!a || !target) {
        ELOG_ERROR("content error: the guided copy \"{}\" cannot place \"{}\"", home ? home->gameObject()->name() : "", arrow);
        return nullptr;
    }
    shell::VelLib::setGuideEffect(target, a->gameObject(), scale);
    return a;
}

void GuidedCopy::takeArrowBack(engine::Transform* home, engine::Transform* arrow) {
    if (arrow) shell::VelLib::ResetGuideEffect(home, arrow->gameObject());
}

void GuidedCopy::hideHomeHud() {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    for (const char* path : {"UI Root/MainUI", "UI Root/JsonLoadingUI"})
        if (engine::Transform* t = root ? root->transform()->find(path) : nullptr) t->gameObject()->setActive(false);
}

void GuidedCopy::fillHeader(engine::Transform* mainUI) {
    auto* u = shell::UserData::userInfo.get();
    if (!u || !mainUI) return;
    const std::string info = "Sprite/Tutorial_User_Info/Anchor_TopLeft/";
    setText(mainUI, info + "UserInfo/NickName", u->player_name.value_or(""));
    setText(mainUI, info + "UserInfo/Fame", std::to_string(u->fameRatings));
    for (const shell::Char& c : u->charList)
        if (c.charIndex == 1) {
            // The stored level counts from zero: 0 is shown as 1.
            setText(mainUI, info + "UserInfo_L/LevelLabel", std::to_string(c.level + 1));
            break;
        }
}

engine::Transform* GuidedCopy::sceneRoot(engine::GameObject& g, const char* name) {
    // Roots have no common parent, so the search climbs to the top of g and then goes through the
    // roots of that scene.
    engine::Transform* top = g.transform();
    while (top->parent()) top = top->parent();
    engine::Scene* scene = top->gameObject()->scene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (root && !root->isDestroyed() && root->name() == name) return root->transform();
    return nullptr;
}

void GuidedCopy::startUnlock(engine::Transform* badge, engine::Transform* effect) {
    if (!badge) return;
    if (engine::Transform* lock = badge->find("Lock")) lock->gameObject()->setActive(false);
    if (effect) {
        // Off while it is moved and reset, on again as the last step, so it appears only in its
        // final place.
        effect->gameObject()->setActive(false);
        effect->setParent(badge, false);
        // A looping clip would keep effectPlaying() true and its caller waiting for ever.
        if (auto* clips = effect->gameObject()->getComponent<engine::Animation>()) clips->wrapMode = engine::WrapMode::Once;
        effect->setLocalRotation({});
        effect->setLocalPosition({});
        effect->setLocalScale({1, 1, 1});
        effect->gameObject()->setActive(true);
    }
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("lockopen");
}

// No effect or no animation counts as finished, so a poll on it ends at once.
bool GuidedCopy::effectPlaying(engine::Transform* effect) {
    auto* clips = effect ? effect->gameObject()->getComponent<engine::Animation>() : nullptr;
    return clips && clips->isPlaying();
}

engine::Routine GuidedCopy::townMusic() {
    co_await engine::wait::seconds(kMusicDelay);
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay(shell::MainScene::territoryMusic(), true);
}

}  // namespace tutorials
