#pragma once
// "D_88020033": the bubbles stand higher (offset 50), the map camera moves on row 8, and a
// seventh actor stands apart: the model "13011004" as it is, with the sword "12011001", at rest,
// without a mover.
#include "cutscenes/scenes/Direction_2DScene.h"

namespace cutscenes {

class D_88020033 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020033>& t);

    static constexpr float kHighBubble = 50;
    static constexpr const char* kExtra = "13011004";
    static constexpr const char* kExtraWeapon = "12011001";
    static constexpr engine::Vec3 kExtraPlace{-18.4f, 0.175f, -2};
    static constexpr float kExtraHeading = 240;

    int sceneNumber() const override { return 33; }
    // The extra actor, entry 6 of `_lstCharTra`.
    void AddChar();

protected:
    void afterInit() override { _fRevisionBubbleY = kHighBubble; }
    void afterSetUp() override { AddChar(); }
};

}  // namespace cutscenes
