#include "heroes/Module.h"

#include "engine/Describe.h"
#include "heroes/CharRoomUI.h"
#include "heroes/EntryMark.h"
#include "heroes/FollowerTab.h"
#include "heroes/FormationTab.h"
#include "heroes/LodgeTab.h"
#include "heroes/RoomCharIcon.h"
#include "territory/Module.h"

namespace heroes {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    territory::registerTypes();
    engine::registerComponent<heroes::CharRoomUI>("CharRoomUI");
    engine::registerComponent<heroes::RoomCharIcon>("RoomCharIcon");
    engine::registerComponent<heroes::LodgeTab>("LodgeTab");
    engine::registerComponent<heroes::FollowerTab>("FollowerTab");
    engine::registerComponent<heroes::EntryMark>("EntryMark");
    engine::registerComponent<heroes::FormationTab>("FormationTab");
}

}  // namespace heroes
