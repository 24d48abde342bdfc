#pragma once
// "D_88020006" (sheet "88020006"): two heroes walk the road in stages. It draws its own bubble: a
// row without a speaker ("-1") screams from the bubble "BubbleSpriteScream" where the scene placed
// it, any other row's bubble sits 150 over its speaker, with neither the script's offsets nor the
// camera's height rule. The row's sound is not played and "#$" inside a text stays as written.
#include "cutscenes/scenes/Direction_3DScene.h"

namespace cutscenes {

class D_88020006 : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<D_88020006>& t);

    static constexpr float kBubbleRise = 150;
    static constexpr const char* kScream = "BubbleSpriteScream";

    int sceneNumber() const override { return 6; }
    engine::Routine BubbleFadeIn() override;
};

}  // namespace cutscenes
