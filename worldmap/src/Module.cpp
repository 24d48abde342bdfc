/*
 * Makes the module's components known to the engine by name. One call covers the shell and online
 * modules too, so a program that uses the world map needs no separate calls for those.
 */
#include "worldmap/Module.h"

#include "engine/Describe.h"
#include "online/Module.h"
#include "shell/Module.h"
#include "worldmap/Pillage.h"
#include "worldmap/PillageUI.h"
#include "worldmap/PlunderLogParts.h"
#include "worldmap/PopupPlunderLog.h"
#include "worldmap/PopupPlunderRanking.h"
#include "worldmap/PlunderRanking.h"
#include "worldmap/PlunderRankingParts.h"
#include "worldmap/PopupRaidInvite.h"
#include "worldmap/PopupRanking.h"
#include "worldmap/PopupRankingResult.h"
#include "worldmap/RaidInviteParts.h"
#include "worldmap/RaidMapScene.h"
#include "worldmap/RaidRoomScene.h"
#include "worldmap/RaidRoom_UI.h"
#include "worldmap/RankingParts.h"
#include "worldmap/SlavelyUI.h"
#include "worldmap/StageMap.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectMap.h"
#include "worldmap/StageSelectPopup.h"
#include "worldmap/UserRanking.h"

namespace worldmap {

// The modules this one builds on register first, then the components here. The string is the name
// a component is registered under and is independent of the C++ class name, so renaming a class
// must leave its string alone wherever that name is still used. A new component needs both its
// header above and a line here. The two ranking pages are registered separately although they
// share their page logic, because each is a component of its own; the same goes for their row
// parts.
void registerTypes() {
    shell::registerTypes();
    online::registerTypes();
    engine::registerComponent<worldmap::StageSelect>("StageSelect");
    engine::registerComponent<worldmap::StageMap>("StageMap");
    engine::registerComponent<worldmap::SlavelyUI>("SlavelyUI");
    engine::registerComponent<worldmap::StageSelectMap>("StageSelectMap");
    engine::registerComponent<worldmap::StageSelectPopup>("StageSelectPopup");
    engine::registerComponent<worldmap::Pillage>("Pillage");
    engine::registerComponent<worldmap::PillageUI>("PillageUI");
    engine::registerComponent<worldmap::PopupPlunderLog>("PopupPlunderLog");
    engine::registerComponent<worldmap::PlunderLogParts>("PlunderLogParts");
    engine::registerComponent<worldmap::PopupPlunderRanking>("PopupPlunderRanking");
    engine::registerComponent<worldmap::RaidMapScene>("RaidMapScene");
    engine::registerComponent<worldmap::RaidRoomScene>("RaidRoomScene");
    engine::registerComponent<worldmap::RaidRoom_UI>("RaidRoom_UI");
    engine::registerComponent<worldmap::PopupRaidInvite>("PopupRaidInvite");
    engine::registerComponent<worldmap::RaidInviteParts>("RaidInviteParts");
    engine::registerComponent<worldmap::PopupRanking>("PopupRanking");
    engine::registerComponent<worldmap::UserRanking>("UserRanking");
    engine::registerComponent<worldmap::PlunderRanking>("PlunderRanking");
    engine::registerComponent<worldmap::RankingParts>("RankingParts");
    engine::registerComponent<worldmap::PlunderRankingParts>("PlunderRankingParts");
    engine::registerComponent<worldmap::PopupRankingResult>("PopupRankingResult");
}

}  // namespace worldmap
