// The modules the battle tests use.
#include "support/TestModules.h"

#include "TestParticipant.h"
#include "battle/Module.h"
#include "battle_hud/Module.h"
#include "engine/Describe.h"
#include "engine/nav/Module.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "territory/Module.h"
#include "support/RecordingUnit.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();  // the demo game scene holds the notice client
    territory::registerTypes();  // and the home unit pool and the deck panel
    heroes::registerTypes();  // the hero room
    rewards::registerTypes();  // the shop and the reward windows
    battle::registerTypes();
    battle_hud::registerTypes();  // and the battle HUD
    engine::registerNavigation();  // the demo round map's walkable ground
    // The demo game scene also holds the start-up hand-over's tutorial and loading components.
    tutorials::registerTypes();
    engine::registerComponent<tests::RecordingUnit>("RecordingUnit");
    engine::registerComponent<tests::TestParticipant>("TestParticipant");
    engine::registerComponent<tests::LabelRecorder>("LabelRecorder");
}
