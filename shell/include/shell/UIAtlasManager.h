#pragma once
// Atlas switching. A sprite widget holds its atlas only while it is shown: it lets go of it when
// hidden and takes it back, looked up by its sprite name, when it is shown again or (once the home
// scene has started) given a new name. The manager, one component on the root scene's asset hub,
// knows which atlas holds each sprite name (every atlas under "Xo/ovrin/Atlas", the first loaded
// wins) and keeps the three atlases handed out last; slot 2 is the newest.
//
// The sprite widget's three hooks are installed once, when the shell registers its types; the
// hidden hook works without a manager, the other two look atlases up only while one exists.
#include "engine/Component.h"
#include "engine/ui/Atlas.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Sprite;
}

namespace shell {

class UIAtlasManager : public engine::Behaviour {
public:
    static constexpr const char* kFolder = "Xo/ovrin/Atlas";
    // Delays of the two calls scheduled at creation, in seconds of game time.
    static constexpr double kReleaseDelay = 1.0;
    static constexpr double kGcDelay = 3.5;

    static void describe(engine::TypeInfo<UIAtlasManager>& t);

    // The instance, set when the component is created.
    static engine::Ref<UIAtlasManager> my;
    // Installs the sprite widget's hooks; calling it again does nothing.
    static void installSpriteHooks();

    using AtlasPtr = std::shared_ptr<const engine::ui::Atlas>;

    // The atlas at "Xo/ovrin/Atlas/NAME/NAME"; none (logged) when there is none.
    AtlasPtr getAtlas(const std::string& atlasName);
    // The atlas name mapped for a sprite name; none for an empty or unmapped name.
    std::optional<std::string> getSpriteAtlasName(const std::string& spriteName) const;
    // The atlas for a sprite name, through the three-slot cache: a hit leaves the slots as they
    // are; a miss drops slot 0, moves the others down and loads into slot 2 (an unmapped name
    // puts none there).
    AtlasPtr spriteEnableGetAtlas(const std::string& spriteName);
    // The widget takes the atlas of the name's mapped atlas, then the name.
    void spriteNameToSet(engine::ui::Sprite& sprite, const std::string& name);
    // The sprites of the named atlas; none when it does not load.
    std::optional<std::vector<engine::ui::SpriteData>> getSpriteDataList(const std::string& atlasName);
    bool isSpriteContains(const std::string& spriteName) const;
    // Releases the atlases of the hidden sprites below "UI Root" of "GameScene".
    void gameSceneSpriteAtlasRemove();
    // The walk behind it: `isNull` below a hidden object, `isNotNull` inside a "StageSelect".
    void childSpriteRemove(engine::Transform* node, bool isNull, bool isNotNull);
    // Unloads the assets that nothing references.
    void gc();

    void awake() override;

    std::map<std::string, std::string> uiSpriteDic;
    std::array<AtlasPtr, 3> cachingUiatlas;

private:
    static void onNameSet(engine::ui::Sprite& sprite);
    static void onShown(engine::ui::Sprite& sprite);
    static void onHidden(engine::ui::Sprite& sprite);
};

}  // namespace shell
