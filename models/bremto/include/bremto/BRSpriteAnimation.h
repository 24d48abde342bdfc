#pragma once
// Animates the sprite widget on its object by key frames (`UISpriteAnimationData`) when it
// receives "aniplay": once, looping, back and forth or backwards (`AnimationType`). A request is
// taken up on the next frame and replaces the routine that runs; the routines stop with the
// object. The editor's preview sprites are removed when the component starts. Atlases load
// through `atlasLoader` (the shell installs its atlas manager), else by the engine's atlas name.
#include "bremto/AnimationType.h"
#include "bremto/UISpriteAnimationData.h"
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Atlas;
class Sprite;
}  // namespace engine::ui

namespace models::bremto {

class BRSpriteAnimation : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BRSpriteAnimation>& t);

    using AtlasLoader = std::shared_ptr<const engine::ui::Atlas> (*)(const std::string& atlasName);
    static AtlasLoader atlasLoader;

    void start() override;
    void update() override;

    void aniplay() { isPlay = true; }
    // Shows key frame `index` (from 0): position, rotation, atlas, sprite, alpha, colour, depth,
    // the sprite's pixel size, scale.
    void spriteSet(int index);
    // The sorted sprite names of the widget's atlas, rebuilt when their count changed.
    const std::vector<std::string>& SpriteNames();
    void RebuildSpriteList();
    engine::ui::Sprite* UIsprite();
    // Editing aids: every frame's depth and the widget's up by 1150; every frame's sprite named
    // after this object's parent.
    void vv();
    void vvs();

    // The first frame `startIndex` (from 1) clamped into the frames there are, less one.
    int firstFrame() const;

    static constexpr int kDepthStep = 1150;

    AnimationType type = AnimationType::single;
    std::vector<UISpriteAnimationData> spriteAnimationData;
    int startIndex = 1;
    std::vector<std::string> mSpriteNames;
    bool isPlay = false;

private:
    engine::Routine aniSinglePlay();
    engine::Routine aniLoopPlay();
    engine::Routine aniPingPongPlay();
    engine::Routine aniBackPlay();
    double frameTime(int index) const;

    engine::Ref<engine::ui::Sprite> mSprite;
    bool spriteNamesBuilt = false;
};

}  // namespace models::bremto
