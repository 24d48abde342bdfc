#pragma once
// "D_88020016" (sheet "88020016"): the party walks in on rows 1 and 2, whose bubbles open a second
// into the row whatever the camera's clip; row 13's bubble finds the speaker battle-ready; on row
// 17 ten monsters rise one after another at the markers 8 to 17 of "Pos/MovPos", and the row's
// bubble opens 2 s after the first.
#include "cutscenes/scenes/Direction_3DScene.h"

namespace cutscenes {

class D_88020016 : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<D_88020016>& t);

    static constexpr int kMonsters = 10;
    static constexpr int kFirstAppearMarker = 8;
    static constexpr int kAppearRow = 17;
    static constexpr int kReadyRow = 13;
    static constexpr double kWalkSeconds = 1.0;
    static constexpr double kAppearSeconds = 0.2;

    int _nMonAppearStartIdx = 0;
    int _nMonCnt = 0;

    int sceneNumber() const override { return 16; }
    void CharBehaviour() override;
    void BeforeBubble() override;
    engine::Routine MonsterWalk();
    engine::Routine AppearMonster();
    void CreateMonster();
};

}  // namespace cutscenes
