/*
 * Maps sprite names to atlases and swaps atlases in and out as sprites are renamed, shown and
 * hidden. On awake it scans the atlas folder to build the map, then schedules one sweep over the
 * game scene and a cleanup of unused assets. The sprite hooks fetch atlases through a three-slot
 * cache and drop them again on hiding. The flags isDisable and isNotAtlasNull on each sprite carry
 * decisions from the sweep to the hooks.
 */
#include "shell/UIAtlasManager.h"

#include "bremto/BRSpriteAnimation.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

namespace shell {

namespace {
// The battle's fade filter keeps its atlas whatever happens to it.
constexpr const char* kFadeFilter = "endFilter";
// The stage select's hidden sprites keep their atlases for good.
constexpr const char* kStageSelect = "StageSelect";
}  // namespace

engine::Ref<UIAtlasManager> UIAtlasManager::my;

void UIAtlasManager::describe(engine::TypeInfo<UIAtlasManager>& t) {
    t.base<engine::Behaviour>();
    t.method("gameSceneSpriteAtlasRemove", &UIAtlasManager::gameSceneSpriteAtlasRemove);
    t.method("gc", &UIAtlasManager::gc);
}

// The static flag keeps a second call from adding the handlers twice. The handlers look up `my`
// when they fire, so they can be installed before a manager exists.
void UIAtlasManager::installSpriteHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::ui::Sprite::nameSet().add(onNameSet);
    engine::ui::Sprite::shown().add(onShown);
    engine::ui::Sprite::hidden().add(onHidden);
    // The library's key-frame sprites load their atlases here too.
    models::bremto::BRSpriteAnimation::atlasLoader = [](const std::string& atlasName) -> AtlasPtr {
        return my ? my->getAtlas(atlasName) : nullptr;
    };
}

void UIAtlasManager::awake() {
    my = this;
    // try_emplace keeps the first atlas that claims a sprite name; the same name in a later atlas
    // is ignored.
    for (auto& atlas : engine::ui::Atlas::loadAll(world(), kFolder))
        for (auto& sprite : atlas->sprites()) uiSpriteDic.try_emplace(sprite.name, atlas->name());
    ELOG_INFO("atlas switching: {} sprite names mapped", uiSpriteDic.size());
    invoke("gameSceneSpriteAtlasRemove", kReleaseDelay);
    invoke("gc", kGcDelay);
    // The atlases loaded for the scan have gone out of scope here, so this call can already unload
    // those that nothing else holds.
    gc();
}

UIAtlasManager::AtlasPtr UIAtlasManager::getAtlas(const std::string& atlasName) {
    if (atlasName.empty()) return nullptr;
    // Each atlas lies in a folder of its own name, so "Icons" is loaded from "Icons/Icons" under
    // kFolder.
    return engine::ui::Atlas::load(world(), std::string(kFolder) + "/" + atlasName + "/" + atlasName);
}

std::optional<std::string> UIAtlasManager::getSpriteAtlasName(const std::string& spriteName) const {
    auto it = uiSpriteDic.find(spriteName);
    if (spriteName.empty() || it == uiSpriteDic.end()) return std::nullopt;
    return it->second;
}

// The cache is first in, first out: with A, B and C held, a request for D leaves B, C, D and lets
// go of A. A hit returns the slot without changing the order, so frequent use does not keep an
// atlas longer.
UIAtlasManager::AtlasPtr UIAtlasManager::spriteEnableGetAtlas(const std::string& spriteName) {
    const auto atlasName = getSpriteAtlasName(spriteName);
    for (auto& slot : cachingUiatlas)
        if (slot && atlasName && slot->name() == *atlasName) return slot;
    cachingUiatlas[0] = std::move(cachingUiatlas[1]);
    cachingUiatlas[1] = std::move(cachingUiatlas[2]);
    cachingUiatlas[2] = atlasName ? getAtlas(*atlasName) : nullptr;
    return cachingUiatlas[2];
}

// Loads directly and leaves the three cached slots alone. An unmapped name becomes an empty atlas
// name, for which getAtlas answers null, so the sprite loses its atlas but still takes the name.
void UIAtlasManager::spriteNameToSet(engine::ui::Sprite& sprite, const std::string& name) {
    sprite.setAtlas(getAtlas(getSpriteAtlasName(name).value_or("")));
    sprite.setSpriteName(name);
}

std::optional<std::vector<engine::ui::SpriteData>> UIAtlasManager::getSpriteDataList(const std::string& atlasName) {
    auto atlas = getAtlas(atlasName);
    if (!atlas) return std::nullopt;
    return atlas->sprites();
}

bool UIAtlasManager::isSpriteContains(const std::string& spriteName) const {
    return uiSpriteDic.count(spriteName) > 0;
}

void UIAtlasManager::gameSceneSpriteAtlasRemove() {
    auto* root = engine::GameObject::find("GameScene");
    auto* uiRoot = root ? root->transform()->find("UI Root") : nullptr;
    if (!uiRoot) {
        ELOG_ERROR("content error: no \"GameScene/UI Root\"; no atlas is released");
        return;
    }
    childSpriteRemove(uiRoot, false, false);
}

// Walks depth first with two inherited flags: isNull says that a node higher in the walk is
// hidden, isNotNull that the walk is below the stage select. An active sprite inside a hidden
// panel therefore still gives up its atlas.
void UIAtlasManager::childSpriteRemove(engine::Transform* node, bool isNull, bool isNotNull) {
    engine::GameObject* go = node->gameObject();
    const bool hidden = !go->activeSelf();
    if (isNull || hidden || go->name() == kStageSelect) {
        if (go->name() == kStageSelect) {
            // From here down, hidden sprites are only flagged, and the flag makes onShown and
            // onHidden leave them alone.
            isNotNull = true;
        } else if (auto* sprite = go->getComponent<engine::ui::Sprite>()) {
            // The fade filter ends the walk: it and everything below it keep their atlases.
            if (go->name() == kFadeFilter) {
                if (!isNotNull) sprite->isDisable = isNull;
                else sprite->isNotAtlasNull = true;
                return;
            }
            if (isNotNull) {
                sprite->isNotAtlasNull = true;
            } else {
                // This takes the inherited flag: true below a hidden node, false when only the
                // sprite's own object is switched off.
                sprite->isDisable = isNull;
                sprite->setAtlas(AtlasPtr());
            }
        }
    }
    for (int i = 0; i < node->childCount(); ++i) childSpriteRemove(node->child(i), isNull || hidden, isNotNull);
}

void UIAtlasManager::gc() { world().resources().unloadUnusedAssets(); }

void UIAtlasManager::onNameSet(engine::ui::Sprite& sprite) {
    if (sprite.isDisable || !engine::ui::Sprite::isStarted || !my) return;
    engine::GameObject* go = sprite.gameObject();
    // An inactive object is passed over because onShown fetches its atlas once it appears.
    if (go->name() == kFadeFilter || sprite.spriteName().empty() || !go->activeSelf()) return;
    sprite.setAtlas(my->spriteEnableGetAtlas(sprite.spriteName()));
}

void UIAtlasManager::onShown(engine::ui::Sprite& sprite) {
    if (sprite.isNotAtlasNull || sprite.atlas() || sprite.gameObject()->name() == kFadeFilter) return;
    // Cleared so that later renames work again; onNameSet ignores a sprite while this is set.
    sprite.isDisable = false;
    if (my) sprite.setAtlas(my->spriteEnableGetAtlas(sprite.spriteName()));
}

void UIAtlasManager::onHidden(engine::ui::Sprite& sprite) {
    if (sprite.isNotAtlasNull) return;
    engine::GameObject* go = sprite.gameObject();
    // This is a plain substring test, so an object called "Notice" keeps its atlas too.
    if (go->name().find("Not") != std::string::npos) return;
    sprite.isDisable = true;
    if (go->name() != kFadeFilter) sprite.setAtlas(AtlasPtr());
}

}  // namespace shell

ENGINE_DESCRIBED(shell::UIAtlasManager)
