#pragma once
// "D_88020042": the scene opens inside a memory, three pictures one after another (rows 0 to 2,
// 3 and 4, 5 to 8), with bubbles of their own at two fixed places on screen; row 9 returns to the
// party, which has stood hidden until then, and the later rows play as the 2D runtime plays them.
// Row 19 flashes the screen white before its bubble.
#include "cutscenes/scenes/Direction_2DScene.h"

#include <array>
#include <cstdint>
#include <string>

namespace cutscenes {

// Which memory picture shows: an index into `_objarrRemember`, or the party.
enum class E_DIR_REMEMBRANCE : int32_t { DR_1 = 0, DR_2 = 1, DR_3 = 2, DR_END = 3 };

class D_88020042 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020042>& t);

    static constexpr const char* kPictures[3] = {"OM_InnerSide_42_001", "OM_InnerSide_42_002", "OM_InnerSide_42_003"};
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr double kFadeWait = 1.6;
    static constexpr float kPartyFadeSeconds = 4.5f;
    static constexpr double kPause = 0.8;
    static constexpr float kLeftBubbleX = 346;
    static constexpr float kRightBubbleX = 794;
    static constexpr float kBubbleY = 393;
    static constexpr int kFlashRow = 19;

    std::array<engine::Ref<engine::GameObject>, 3> _objarrRemember;
    E_DIR_REMEMBRANCE _eDR_preState = E_DIR_REMEMBRANCE::DR_END;
    E_DIR_REMEMBRANCE _eDR_State = E_DIR_REMEMBRANCE::DR_END;

    int sceneNumber() const override { return 42; }
    void awake() override;
    void CharBehaviour() override;
    // To the picture `_eDR_State` asks for, or back to the party, with the row's bubble.
    engine::Routine Remembrance();
    // A clip on the shown picture's "Char".
    engine::Routine RemembranceAni(std::string strAni);
    // A memory row's bubble, at its fixed place.
    virtual engine::Routine R_BubbleFadeIn();
    engine::Routine BubbleFadeOut() override;
    // The white flash, then row 19's bubble.
    engine::Routine TwinkleFilter();

protected:
    void afterSetUp() override;
    void beginDirection() override;

private:
    engine::GameObject* picture(E_DIR_REMEMBRANCE which) const;
    // The next row of the memory: its actions, then a switch of picture or its bubble after the
    // pause; true when that bubble is to follow the pause.
    bool nextMemoryRow();
};

}  // namespace cutscenes
