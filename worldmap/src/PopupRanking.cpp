/*
 * Runs the five-page ranking popup. Enabling it starts a chain of four leaderboard requests, each
 * started by the one before, whose replies are stored in Leaderboard_Mgr; the last link calls
 * chkState, which shows the page in _eState and fills it from there. Menu touches change _eState
 * and go through chkState as well. Flags in _barrinit let a page fill its texts or lists once,
 * while the hero model on the profile page is rebuilt at every visit.
 */
#include "worldmap/PopupRanking.h"

#include "PanelWidgets.h"
#include "PopupModels.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/ui/TweenPosition.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/DelegateWizard.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <memory>

namespace worldmap {

namespace {

// Title of the error popup for a failed request, meaning "communication failed"; the reason goes
// in beside it.
constexpr const char* kFailText = "통신 실패";
constexpr const char* kPageNames[] = {"Page1", "Page2", "Page3", "Page4", "Page5"};
// The menu buttons' selected and unselected looks, in page order.
constexpr const char* kSelected[] = {"Left_Menu/Button1/Button1", "Left_Menu/Button2/Button1", "Left_Menu/Button3/Button2",
                                     "Left_Menu/Button4/Button3", "Left_Menu/Button5/Button4"};
// Must keep the order of kPageNames and kSelected, because one page index reads all three tables.
constexpr const char* kUnselected[] = {"Left_Menu/Button1/Button1_D", "Left_Menu/Button2/Button1_D",
                                       "Left_Menu/Button3/Button2_D", "Left_Menu/Button4/Button3_D",
                                       "Left_Menu/Button5/Button4_D"};

// A missing path is logged and gives an empty reference, which show() skips, so one absent widget
// does not stop the other pages from working.
engine::Ref<engine::GameObject> objectAt(engine::Transform* from, const std::string& path) {
    engine::Transform* t = from->find(path);
    if (!t) ELOG_ERROR("content error: the ranking popup has no \"{}\"", path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

void show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->setActive(shown);
}

// Ranks below 1 mean unranked and give the word for "none"; rank 12 gives "12 위".
std::string rankText(int rank) { return rank < 1 ? panel::text("없음") : std::to_string(rank) + panel::text(" 위"); }

}  // namespace

// The routine names must match the strings passed to startRoutine below, so a rename has to be
// made in both places.
void PopupRanking::describe(engine::TypeInfo<PopupRanking>& t) {
    t.base<engine::Behaviour>();
    t.field("_eState", &PopupRanking::_eState);
    t.method("close", &PopupRanking::close);
    t.method("TouchBtn", &PopupRanking::TouchBtn);
    t.method("chkState", &PopupRanking::chkState);
    t.method("TouchResult", &PopupRanking::TouchResult);
    t.method("OnTouchChar", &PopupRanking::OnTouchChar);
    t.method("TouchGetCompensation", &PopupRanking::TouchGetCompensation);
    t.routine("Network_UserRanking", &PopupRanking::Network_UserRanking);
    t.routine("Network_UserPlunderRanking", &PopupRanking::Network_UserPlunderRanking);
    t.routine("Network_Ranking", &PopupRanking::Network_Ranking);
    t.routine("Network_Plunder", &PopupRanking::Network_Plunder);
    t.routine("Network_PastUserRanking", &PopupRanking::Network_PastUserRanking);
}

// Called from both onEnable and chkState, so the references are ready whichever runs first; built_
// makes the later calls return at once.
void PopupRanking::findParts() {
    if (built_) return;
    built_ = true;
    for (int p = 0; p < kPages; ++p) {
        _objRS[static_cast<size_t>(p)] = objectAt(transform(), kPageNames[p]);
        _objBtnE[static_cast<size_t>(p)] = objectAt(transform(), kSelected[p]);
        _objBtnD[static_cast<size_t>(p)] = objectAt(transform(), kUnselected[p]);
    }
    _objLeader = objectAt(transform(), "Page1/ImgPos");
}

void PopupRanking::onEnable() {
    findParts();
    // The popup can be enabled many times but must join the close-all delegate once, or close
    // would run several times for one signal. The handler holds a reference and tests it, so it
    // does nothing when the popup no longer exists.
    if (!joined_) {
        joined_ = true;
        shell::DelegateWizard::uiAllWindowClose += shell::CustomDelegate([self = engine::Ref<PopupRanking>(this)] {
            if (self) self->close();
        });
    }
    // Each opening goes back to the profile page and asks for the rankings again.
    _eState = RS_PROFILE;
    startRoutine("Network_UserRanking");
    const auto screen = world().screen();
    // True for a 3:2 screen, for example 960 by 640, as 960 / 3 * 2 = 640. There the left menu is
    // narrowed to nine tenths of its width and placed at x -20.
    if (screen.height == screen.width / 3 * 2) {
        if (engine::Transform* menu = transform()->find("Left_Menu")) {
            menu->setLocalScale({0.9f, 1, 1});
            menu->setLocalPosition({-20, 0, 0});
        }
    }
}

// Puts the pages and menu buttons back to their unselected look before hiding, so the next opening
// does not start with the page that was last shown.
void PopupRanking::close() {
    for (int p = 0; p < kPages; ++p) {
        show(_objRS[static_cast<size_t>(p)], false);
        show(_objBtnE[static_cast<size_t>(p)], false);
        show(_objBtnD[static_cast<size_t>(p)], true);
    }
    gameObject()->setActive(false);
}

// Shared body of the four chained requests. The arguments are taken by value, so the coroutine
// frame owns them even if the body runs after the caller's temporaries are gone. A failure opens
// the error popup and is not passed back to the caller, so the chain carries on with its next
// link.
engine::Routine PopupRanking::ask(std::string url, std::function<bool(const std::string&)> parse) {
    auto request = online::Leaderboard_Mgr::request(
        std::move(url), std::move(parse), [] {},
        [](const std::string& reason) { shell::PublicPopup::errorPopupOpen(panel::text(kFailText), reason); });
    co_await startRoutine(std::move(request));
}

// First link, the player's own fame entry. The reply is awaited before the next routine starts, so
// the requests go out one after another and not together.
engine::Routine PopupRanking::Network_UserRanking() {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    co_await startRoutine(ask(mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_RANKING, "", false),
                              [&mgr](const std::string& reply) { return mgr.setUserRanking(reply); }));
    startRoutine("Network_UserPlunderRanking");
}

engine::Routine PopupRanking::Network_UserPlunderRanking() {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    co_await startRoutine(ask(mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, "", false),
                              [&mgr](const std::string& reply) { return mgr.setUserPlunderRanking(reply); }));
    startRoutine("Network_Ranking");
}

// Third link: the fame list, after both of the player's own entries.
engine::Routine PopupRanking::Network_Ranking() {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    co_await startRoutine(ask(mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_RANKING, 1, 100),
                              [&mgr](const std::string& reply) { return mgr.setRankingLst(reply); }));
    startRoutine("Network_Plunder");
}

// Last link. When its request is done the chain has run through, and the page in _eState is drawn
// from what Leaderboard_Mgr now holds.
engine::Routine PopupRanking::Network_Plunder() {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    co_await startRoutine(ask(mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, 1, 100),
                              [&mgr](const std::string& reply) { return mgr.setPlunderRankingLst(reply); }));
    ELOG_INFO("ranking popup: own fame rank {}, own plunder rank {}, {} fame and {} plunder entries; page {} shown",
              mgr.UserRanking().Rank(), mgr.UserPlunderRanking().Rank(), mgr.RankingLst().size(), mgr.PlunderRankingLst().size(),
              _eState + 1);
    chkState();
}

// Takes the page from the touched object's name: "Button3" has seven characters and '3' - '1'
// gives page 2. The length is tested before name[6] is read. Another name, or no object, leaves
// _eState as it was and the current page is shown again.
void PopupRanking::TouchBtn(engine::GameObject* go) {
    const std::string name = go ? go->name() : std::string();
    if (name == "OK") {
        gameObject()->setActive(false);
    } else if (name.size() == 7 && name.starts_with("Button") && name[6] >= '1' && name[6] <= '5') {
        _eState = name[6] - '1';
    }
    chkState();
}

// Turns on one page and its selected button look, and turns the others off. The two looks of a
// button are always set to opposite values, so exactly one of them is asked to show.
void PopupRanking::showPage(int page) {
    for (int p = 0; p < kPages; ++p) {
        const bool on = p == page;
        show(_objRS[static_cast<size_t>(p)], on);
        show(_objBtnE[static_cast<size_t>(p)], on);
        show(_objBtnD[static_cast<size_t>(p)], !on);
    }
}

void PopupRanking::chkState() {
    findParts();
    // Must come before showPage and the fill methods, which use the state as an array index.
    if (_eState < RS_PROFILE || _eState >= RS_END) return;
    showPage(_eState);
    switch (_eState) {
        case RS_PROFILE: SetProfile(); break;
        case RS_LEAGUE: SetLeagueInfo(); break;
        case RS_USER_RANKING: SetUserRanking(); break;
        case RS_PLUNDER_RANKING: SetPlunderRanking(); break;
        case RS_TERRITORY: SetTerritory(); break;
        default: break;
    }
}

// Works in two halves: the hero model is replaced on every call, so a changed lead hero or weapon
// shows up, while the texts below the _barrinit test are written once.
void PopupRanking::SetProfile() {
    const auto& u = shell::UserData::userInfo;
    const int lead = u ? u->leadCharIndex : -1;
    if (!u || lead < 0 || lead >= static_cast<int>(u->charList.size())) {
        ELOG_ERROR("ranking popup: no lead hero {} to show", lead);
    } else if (_objLeader) {
        engine::Transform* holder = _objLeader->transform();
        if (holder->childCount() > 0) {
            engine::Transform* previous = holder->child(0);
            // Detached before it is dropped, so the holder no longer counts the old model as a
            // child, whenever the copy itself goes away.
            previous->setParent(nullptr, false);
            panel::dropCopy(previous);
        }
        const shell::Char& hero = u->charList[static_cast<size_t>(lead)];
        // The model gets the hero's number counted from 1, as in RaidRoomScene::appearchar, so
        // lead index 0 passes 1.
        engine::GameObject* model = popup::makeModel(world(), popup::padded8(hero.DefIndex()), lead + 1);
        if (model) {
            popup::placeOnStand(model, holder, 25.0f);
            popup::arm(model, std::to_string(hero.WeaponIndex()));
            popup::toUiLayer(model);
            popup::playClip(model, "Idle03");
        }
        // Kept for OnTouchChar; if no model was made the reference is empty and a touch on the
        // hero does nothing.
        _traChar = engine::Ref<engine::GameObject>(model);
    }
    if (_barrinit[RS_PROFILE]) return;
    _barrinit[RS_PROFILE] = true;
    const auto& mgr = online::Leaderboard_Mgr::_Instance();
    const auto& fame = mgr.UserRanking();
    const auto& plunder = mgr.UserPlunderRanking();
    panel::setText(transform(), "Page1/NameBox/NickLabel", u && u->player_name ? *u->player_name : std::string());
    // League values start at 0 but the widgets are numbered from 1, so league 0 shows "Mark1" and
    // "Flag1". Nothing here hides the marks of other leagues; the code counts on their being
    // hidden already.
    const std::string league = std::to_string(static_cast<int>(fame.League()) + 1);
    panel::setShown(transform(), "Page1/LeagueMark_Small/Mark" + league, true);
    panel::setShown(transform(), "Page1/Flag/Flag" + league, true);
    panel::setText(transform(), "Page1/Label/UserRankingLabel_1", std::to_string(fame.Score()));
    panel::setText(transform(), "Page1/Label/UserRankingLabel_2", rankText(fame.Rank()));
    panel::setText(transform(), "Page1/Label/PlunderRankingLabel_1", std::to_string(plunder.Score()));
    panel::setText(transform(), "Page1/Label/PlunderRankingLabel_2", rankText(plunder.Rank()));
}

void PopupRanking::SetLeagueInfo() {
    if (_barrinit[RS_LEAGUE]) return;
    // Set before the work, so a page with a missing arrow or mark is logged once and not at every
    // visit.
    _barrinit[RS_LEAGUE] = true;
    for (int row = 0; row < kPages; ++row)
        panel::setText(transform(), "Page2/SystemLabel/Label_" + std::to_string(row + 1), panel::cell("plunder", "ifamemax", row));
    const int league = static_cast<int>(online::Leaderboard_Mgr::_Instance().UserRanking().League()) + 1;
    engine::Transform* arrow = transform()->find("Page2/Arrow");
    // The markers are numbered from 1 like the league marks, so league 2 points the arrow at
    // "Page2/ArrowPosition/3".
    engine::Transform* mark = transform()->find("Page2/ArrowPosition/" + std::to_string(league));
    if (!arrow || !mark) {
        ELOG_ERROR("content error: the league page has no \"Page2/Arrow\" or \"Page2/ArrowPosition/{}\"", league);
        return;
    }
    const engine::Vec3 at = mark->localPosition();
    arrow->setLocalPosition(at);
    // The tween holds its own end points, so they have to move with the arrow or it would be
    // animated around its old place. With a marker at y 100 the arrow moves between 100 and 140.
    if (auto* tween = arrow->gameObject()->getComponent<engine::ui::TweenPosition>()) {
        tween->from = at;
        tween->to = {at.x, at.y + 40, at.z};
    }
}

void PopupRanking::SetUserRanking() {
    if (_barrinit[RS_USER_RANKING]) return;
    _barrinit[RS_USER_RANKING] = true;
    // The list itself is filled by whatever on the page object answers this message; the popup
    // only sends it once.
    if (auto& page = _objRS[RS_USER_RANKING]) page->sendMessage("SetRanking");
}

void PopupRanking::SetPlunderRanking() {
    if (_barrinit[RS_PLUNDER_RANKING]) return;
    _barrinit[RS_PLUNDER_RANKING] = true;
    if (auto& page = _objRS[RS_PLUNDER_RANKING]) page->sendMessage("SetPlunderRanking");
}

void PopupRanking::SetTerritory() { _barrinit[RS_TERRITORY] = true; }

// Opens the reward table, which exists for the two ranking pages only; on the other pages the
// touch is ignored.
void PopupRanking::TouchResult() {
    if (_eState != RS_USER_RANKING && _eState != RS_PLUNDER_RANKING) return;
    engine::Transform* result = transform()->find("Result_Popup");
    if (!result) {
        ELOG_ERROR("content error: the ranking popup has no \"Result_Popup\"");
        return;
    }
    // Must come before the message: PopupRankingResult finds its labels in onEnable, and SetInfo
    // writes into them.
    result->gameObject()->setActive(true);
    // The page index tells the table which ranking to show: 2 for fame, 3 for plunder.
    result->gameObject()->sendMessage("SetInfo", engine::Value(_eState));
}

// Plays the victory clip and queues the idle clip behind it. Each clip is tested by itself, so a
// hero without a victory clip still gets the idle one.
void PopupRanking::OnTouchChar() {
    auto* anim = _traChar ? _traChar->getComponent<engine::Animation>() : nullptr;
    if (!anim) return;
    const std::string victory = popup::clipOf("Victory01"), idle = popup::clipOf("Idle03");
    if (!victory.empty() && anim->hasClip(victory)) {
        // The clip has to end for the queued idle clip to get its turn, so it must not loop.
        anim->state(victory)->wrapMode = engine::WrapMode::Once;
        anim->play(victory);
    }
    if (!idle.empty() && anim->hasClip(idle)) anim->playQueued(idle);
}

// _bPastLoad lets one request through at a time and is cleared only on failure, so after a success
// further touches do nothing.
void PopupRanking::TouchGetCompensation() {
    if (_bPastLoad) return;
    _bPastLoad = true;
    startRoutine("Network_PastUserRanking");
}

engine::Routine PopupRanking::Network_PastUserRanking() {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    const auto& u = shell::UserData::userInfo;
    const std::string nick = u && u->player_name ? *u->player_name : std::string();
    const std::string url = mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, nick, true);
    // The last period's entry has no use yet: a reply only says so.
    auto request = online::Leaderboard_Mgr::request(
        url, [](const std::string&) { return true; }, [] { shell::PublicPopup::errorPopupOpen("미구현", ""); },
        [self = engine::Ref<PopupRanking>(this)](const std::string& reason) {
            shell::PublicPopup::errorPopupOpen(panel::text(kFailText), reason);
            // Allows another try after a failure. The popup may be gone by the time the reply
            // arrives, hence the tested reference.
            if (self) self->_bPastLoad = false;
        });
    co_await startRoutine(std::move(request));
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PopupRanking)
