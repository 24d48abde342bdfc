#pragma once
// The raid room's invite window: the header "(n/30)" and one row per invitable hero, built the
// first time it is shown; the grid scrolls only beyond three rows.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace worldmap {

class PopupRaidInvite : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PopupRaidInvite>& t);

    static constexpr int kScrollBeyond = 3;

    engine::Ref<engine::GameObject> _objGrid;
    engine::Ref<engine::GameObject> _objRaidInviteParts;

    void awake() override;
    void onEnable() override;
    void closeBtn();

private:
    bool built_ = false;
};

}  // namespace worldmap
