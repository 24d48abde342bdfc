/*
 * Runs the raid room, where the player fills party slots with his own heroes and starts the raid.
 * start() lists every hero but the lead for the invite window and seats the lead in the first
 * slot. Touching a slot stores it in _nSelectIdx and opens the invite window, whose rows call back
 * through my into appearchar or disappearCha. _nCharIdx records which hero list index each slot
 * holds, with -1 for an emptied slot. RaidStartBtn checks, sends and hands over the launch.
 */
#include "worldmap/RaidRoomScene.h"

#include "LaunchChecks.h"
#include "LaunchPreparation.h"
#include "PanelWidgets.h"
#include "PopupModels.h"
#include "StartRequest.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/ActionPoints.h"
#include "shell/BlackScreenLoad.h"
#include "shell/Char.h"
#include "shell/DelegateWizard.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/Launch.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/RaidRoom_UI.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectPopup.h"

#include <exception>

namespace worldmap {

namespace {

// The number a name carries after its prefix, minus one; -1 when it carries none.
int numberAfter(const std::string& name, const std::string& prefix) {
    // Searching from position 0 makes this a test for the prefix. "Char3" after "Char" gives 2; a
    // bare "Char" has no number, so 0 - 1 gives -1 as well.
    if (name.rfind(prefix, 0) != 0) return -1;
    return engine::text::parseInt(name.substr(prefix.size())).value_or(0) - 1;
}

// Points into the player's hero list, so the result must not be kept across a change to that list.
const shell::Char* heroAt(int listIdx) {
    const auto& u = shell::UserData::userInfo;
    if (!u || listIdx < 0 || listIdx >= static_cast<int>(u->charList.size())) return nullptr;
    return &u->charList[static_cast<size_t>(listIdx)];
}

}  // namespace

// The room that the invite window and its rows work with; empty when no room is running.
engine::Ref<RaidRoomScene> RaidRoomScene::my;
const std::array<std::string, 7> RaidRoomScene::_strTmpName = {"Brannoc", "Ysolde", "Kettrin", "Oradel",
                                                                "Vashti",  "Mirelo", "Thessaly"};

void RaidRoomScene::describe(engine::TypeInfo<RaidRoomScene>& t) {
    t.base<engine::Behaviour>();
    t.method("TouchCharCollider", &RaidRoomScene::TouchCharCollider);
    t.method("TouchCharBtn", &RaidRoomScene::TouchCharBtn);
    t.method("TouchSkillBtn", &RaidRoomScene::TouchSkillBtn);
    t.method("TownBtn", &RaidRoomScene::TownBtn);
    t.method("RaidStartBtn", &RaidRoomScene::RaidStartBtn);
}

// Wraps around after seven names, so row 7 gets the name of row 0 again.
const std::string& RaidRoomScene::placeholderName(int row) {
    return _strTmpName[static_cast<size_t>(row) % _strTmpName.size()];
}

// Slots count from 0 in code and from 1 in the scene, so slot 0 is the child named "1".
engine::Transform* RaidRoomScene::slot(int s) const {
    return transform()->find("BattlePos/StartPos/My/" + std::to_string(s + 1));
}

void RaidRoomScene::start() {
    my = engine::Ref<RaidRoomScene>(this);
    // A failing close handler is logged and must not keep the room from being filled.
    try {
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("raid room: closing the open windows failed: {}", e.what());
    }
    const auto& u = shell::UserData::userInfo;
    if (!u) {
        ELOG_ERROR("raid room: no player state; the room stays empty");
        return;
    }
    _raidInfo.clear();
    for (int i = 0; i < static_cast<int>(u->charList.size()); ++i) {
        // The lead hero takes the first slot and cannot be invited. Rows are numbered without a
        // gap: with heroes 0, 1, 2 and lead 1, rows 0 and 1 hold list indexes 0 and 2.
        if (i == u->leadCharIndex) continue;
        RaidInfo info;
        const int row = static_cast<int>(_raidInfo.size());
        info.Idx(row);
        info.Name(placeholderName(row));
        info.CharListIdx(i);
        _raidInfo.push_back(info);
    }
    // appearchar takes its slot from this field, so it has to point to the first slot before the
    // lead is placed.
    _nSelectIdx = 0;
    appearchar(u->leadCharIndex, u->player_name.value_or(""));
}

void RaidRoomScene::onDestroy() {
    // Cleared only while it still names this room, so a newer room that has already registered
    // itself is kept.
    if (my.get() == this) my = {};
}

// Seats a hero in the slot chosen by _nSelectIdx. Hero and slot are both checked before anything
// changes, so a failed call leaves the party as it was.
void RaidRoomScene::appearchar(int listIdx, const std::string& nickname) {
    const int s = _nSelectIdx;
    const shell::Char* hero = heroAt(listIdx);
    engine::Transform* place = slot(s);
    if (!hero || !place) {
        ELOG_ERROR("raid room: no hero {} or no slot {} to place it in", listIdx, s + 1);
        return;
    }
    // The old occupant has to leave before the new index is stored, because disappearCha resets
    // the slot to -1 and removes the anchor's first child.
    if (_nCharIdx[static_cast<size_t>(s)] >= 0) disappearCha(s);
    _nCharIdx[static_cast<size_t>(s)] = listIdx;
    engine::Transform* anchor = place->find("Char");
    _objLeader = engine::Ref<engine::GameObject>(anchor ? anchor->gameObject() : nullptr);
    engine::GameObject* model = popup::makeModel(world(), popup::padded8(hero->DefIndex()), listIdx + 1);
    if (model) {
        popup::placeAtAnchor(model, anchor ? anchor : place);
        popup::arm(model, std::to_string(hero->WeaponIndex()));
        if (engine::GameObject* buff = world().instantiate("QD/Buff", model->transform()))
            buff->setName(engine::text::withoutClone(buff->name()));
        popup::playAppearance(model, "Idle03");
        _traChar = engine::Ref<engine::GameObject>(model);
    }
    panel::setShown(place, "1", true);
    panel::setShown(place, "2", true);
    // Child "3" is shown on an emptied slot; the first slot shows it while occupied too.
    panel::setShown(place, "3", s == 0);
    if (RaidRoom_UI* ui = RaidRoom_UI::My()) ui->setIcon(s, nickname);
}

void RaidRoomScene::disappearCha(int s) {
    if (s < 0 || s >= kSlots) return;
    _nCharIdx[static_cast<size_t>(s)] = -1;
    engine::Transform* place = slot(s);
    if (!place) return;
    engine::Transform* anchor = place->find("Char");
    if (anchor && anchor->childCount() > 0) {
        engine::Transform* model = anchor->child(0);
        // Detached before being destroyed, so that when appearchar refills the slot at once, the
        // anchor's first child is the new model and not the old one.
        model->setParent(nullptr, false);
        engine::destroy(model->gameObject());
    }
    if (RaidRoom_UI* ui = RaidRoom_UI::My()) ui->unsetIcon(s);
    panel::setShown(place, "1", false);
    panel::setShown(place, "2", false);
    panel::setShown(place, "3", true);
}

// Expects a real list index: -1 marks an emptied slot and would match one.
bool RaidRoomScene::chkInvite(int listIdx) const {
    for (int held : _nCharIdx)
        if (held == listIdx) return true;
    return false;
}

// Remembers the slot for the appearchar call that may follow, then opens the invite window. The -1
// that numberAfter returns for an unsuitable name is stopped here.
void RaidRoomScene::selectAndInvite(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= kSlots) {
        ELOG_ERROR("raid room: no party slot {}", slotIndex + 1);
        return;
    }
    _nSelectIdx = slotIndex;
    engine::GameObject* scene = gameObject();
    engine::Transform* popup = scene->transform()->find("UI Root/RaidRoom_UI/Invite_Popup");
    if (popup) popup->gameObject()->setActive(true);
    else ELOG_ERROR("content error: the raid room has no \"UI Root/RaidRoom_UI/Invite_Popup\"");
}

void RaidRoomScene::TouchCharCollider(engine::GameObject* go) {
    if (go) selectAndInvite(numberAfter(go->name(), "Char"));
}

void RaidRoomScene::TouchCharBtn(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    // The slot number is in the name two levels above the button: under "CharIcon2" the touch
    // selects slot 1.
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (grand) selectAndInvite(numberAfter(grand->gameObject()->name(), "CharIcon"));
}

void RaidRoomScene::TouchSkillBtn(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    if (!parent) return;
    const int icon = numberAfter(parent->gameObject()->name(), "SkillIcon");
    // Two skill icons belong to each slot: "SkillIcon3" gives icon 2 and so slot 1. The sign is
    // tested first because -1 / 2 is 0 in C++ and would select the first slot.
    if (icon >= 0) selectAndInvite(icon / 2);
}

void RaidRoomScene::TownBtn() { shell::BlackScreenLoad::levelLoad(kMapScene); }

// Returns false at the first step that fails. The raid flag, the action points and the scene
// change all come after the start request has succeeded, so a refused start costs nothing here.
bool RaidRoomScene::RaidStartBtn() {
    if (!shell::UserData::userInfo) return false;
    Launch launch;
    launch.setupSheet = StageSelect::kStorySheet;
    launch.keyColumn = "istageindex";
    launch.stageName = kRaidStage;
    launch.storyTab = true;
    launch.realm = kRealm;
    launch.territory = kTerritory;
    if (!LaunchPreparation::storyRounds(launch, StageSelect::kStorySheet, "istageindex", kRaidStage)) return false;
    // Set after storyRounds, so the boss type stands whatever that call put into the launch.
    launch.stageType = Launch::kBoss;
    if (!LaunchChecks::actionPointsAllow() || !LaunchChecks::inventoriesAllow(1)) return false;
    if (!StartRequest::send(launch, true)) return false;
    Raid_Mgr::_Instance().setRaid(true);
    // The raid mark and the formation must be in the launch before handOver passes it on.
    launch.raid = true;
    launch.formation = shell::UserData::userInfo->battlePosition;
    StageSelectPopup::TempMapForm() = launch.form;
    LaunchChecks::spendActionPoints(shell::ActionPoints::now(world().clock()));
    ELOG_INFO("raid room: raid stage {} starts with {} rounds", kRaidStage, launch.rounds.size());
    // Comes before the level load, so the launch is handed over by the time the next scene is
    // asked for.
    StageSelect::handOver(launch);
    shell::BlackScreenLoad::levelLoad(StageSelect::kRunViewScene);
    return true;
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::RaidRoomScene)
