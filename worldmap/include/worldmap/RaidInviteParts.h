#pragma once
// One row of the raid invite list: the hero's icon, its placeholder nickname and the invite or
// cancel button, whichever fits whether the hero sits in a slot.
#include "engine/Component.h"
#include "worldmap/RaidInfo.h"

#include <optional>

namespace worldmap {

class RaidInviteParts : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RaidInviteParts>& t);

    std::optional<RaidInfo> _raidInfo;

    void setInfo(const RaidInfo& info);
    void refreshInfo();
    void onEnable() override;
    void inviteBtn();
    void cancelBtn();

private:
    void hideWindow();
};

}  // namespace worldmap
