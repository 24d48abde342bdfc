#pragma once
// The territory level table, "Castle UI Root/CastleUpdatePopup" of the castle scene: ten cards
// side by side, card a for the territory row 99010003 + a (shown as level a + 1) and the castle
// gate row 99012301 + a, each with its name, castle picture, gate durability and building caps,
// and either a reached mark or the gold, fame rating and honour points the level requires. The
// scene holds one card under "ScrollView"; the first showing clones it into ten, every later one
// only refreshes the marks and requirements.
#include "engine/Component.h"

namespace territory {

class CastleUpdatePopup : public engine::Behaviour {
public:
    static constexpr int kCards = 10;
    static constexpr float kCardStep = 324;
    static constexpr int kFirstRow = 99010003;
    static constexpr int kFirstGateRow = 99012301;
    static constexpr const char* kAtlas = "Castle_Level01";

    static void describe(engine::TypeInfo<CastleUpdatePopup>& t);
    void onEnable() override;

    // "Button_Back" and "Fillter" hide the popup.
    void ButtonTouch(engine::GameObject* obj);
    // The reached mark, or the requirement block, of one card's info block for the territory row
    // 99010001 + nIndex.
    void setCastleRequire(int nIndex, engine::Transform* transInfo);

private:
    void scrollItemSet(engine::Transform* list);
};

}  // namespace territory
