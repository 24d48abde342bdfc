/*
 * Runs the popup of the plunder top ten. Enabling it starts Network_Ranking, which requests the
 * list through askList, waits for the answer and then calls Network_RankingUser. SetInfo fills the
 * stands and name labels from the list held by Leaderboard_Mgr, with standPreview building the
 * models. Touches are ignored until SetInfo has finished and set _bClose.
 */
#include "worldmap/PopupPlunderRanking.h"

#include "PanelWidgets.h"
#include "PopupModels.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/PublicPopup.h"

#include <memory>

namespace worldmap {

namespace {
constexpr const char* kFailText = "통신 실패";
constexpr const char* kNotBuilt = "미구현";
}  // namespace

void PopupPlunderRanking::describe(engine::TypeInfo<PopupPlunderRanking>& t) {
    t.base<shell::UIBase>();
    t.method("onTouch", &PopupPlunderRanking::onTouch);
    t.method("SetInfo", &PopupPlunderRanking::SetInfo);
    t.method("Network_RankingUser", &PopupPlunderRanking::Network_RankingUser);
    // Registered under the very name that onEnable passes to startRoutine; the two strings must
    // stay the same.
    t.routine("Network_Ranking", &PopupPlunderRanking::Network_Ranking);
}

void PopupPlunderRanking::onEnable() {
    // Locks onTouch again for this opening, since the flag may still be true from the last one.
    _bClose = false;
    _nCnt = 0;
    startRoutine("Network_Ranking");
    const auto screen = world().screen();
    // Meant for 3:2 screens, in whole-number arithmetic: 960 / 3 * 2 is 640, so 960x640 is scaled
    // down, while 1136 gives 756 and does not match 640.
    if (screen.height == screen.width / 3 * 2) transform()->setLocalScale({0.8f, 0.8f, 1});
}

// Writes the result into outcome: 0 while waiting, 1 on success, -1 on failure. The callbacks hold
// the shared pointer by value, so the number outlives whichever side finishes first.
void PopupPlunderRanking::askList(std::shared_ptr<int> outcome) {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    const std::string url = mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_PLUNDER_RANKING, 1, kLabels);
    startRoutine(online::Leaderboard_Mgr::request(
        url, [&mgr](const std::string& reply) { return mgr.setPlunderRankingLst(reply); }, [outcome] { *outcome = 1; },
        [outcome](const std::string& reason) {
            shell::PublicPopup::errorPopupOpen(panel::text(kFailText), reason);
            *outcome = -1;
        }));
}

engine::Routine PopupPlunderRanking::Network_Ranking() {
    auto outcome = std::make_shared<int>(0);
    askList(outcome);
    // The raw pointer is good for the whole wait because outcome is a local of this routine and
    // keeps the number alive.
    const int* answered = outcome.get();
    co_await engine::wait::until([answered] { return *answered != 0; });
    // A failure hides the popup; the per-user step still runs on the list as it stood before.
    if (*outcome < 0) gameObject()->setActive(false);
    Network_RankingUser();
}

void PopupPlunderRanking::Network_RankingUser() {
    const auto& list = online::Leaderboard_Mgr::_Instance().PlunderRankingLst();
    // onEnable sets the counter to 0, so an empty list goes straight to SetInfo, which then shows
    // "-" in the labels.
    if (_nCnt >= static_cast<int>(list.size())) {
        SetInfo();
        return;
    }
    // Held as a Ref and tested in the callback, because the popup object may be gone by the time
    // the button is pressed.
    engine::Ref<engine::GameObject> self(gameObject());
    shell::PublicPopup::okPopupOpen(kNotBuilt, shell::CustomDelegate([self] {
        if (self) self->setActive(false);
    }), nullptr);
}

void PopupPlunderRanking::SetInfo() {
    const auto& list = online::Leaderboard_Mgr::_Instance().PlunderRankingLst();
    for (int k = 1; k <= kStands; ++k) {
        engine::Transform* stand = transform()->find("CharPos/" + std::to_string(k));
        if (!stand) {
            ELOG_ERROR("content error: the plunder top ten has no stand \"CharPos/{}\"", k);
            continue;
        }
        // Undoes the hiding done by onTouch when the popup was last closed.
        stand->gameObject()->setActive(true);
        while (stand->childCount() > 0) {
            engine::Transform* previous = stand->child(0);
            // Detached first so that the child count falls with each pass and the loop can end.
            previous->setParent(nullptr, false);
            panel::dropCopy(previous);
        }
        // Stand k shows entry k - 1: with two entries, stands 1 and 2 get models and the loop
        // stops at stand 3.
        if (k - 1 >= static_cast<int>(list.size())) break;
        standPreview(k);
    }
    // kLabels is also the number of entries askList requests. With seven entries, "Label7" shows a
    // user id and "Label8" shows "-".
    for (int n = 1; n <= kLabels; ++n)
        panel::setText(transform(), "Label" + std::to_string(n),
                       n <= static_cast<int>(list.size()) ? list[static_cast<size_t>(n - 1)].UserId() : std::string("-"));
    // Set last, so the popup can be closed only after the stands and labels are filled.
    _bClose = true;
}

void PopupPlunderRanking::standPreview(int k) {
    const PlunderRankingInfo& info = _arrPlunderRankingInfo[static_cast<size_t>(k - 1)];
    engine::Transform* stand = transform()->find("CharPos/" + std::to_string(k));
    const std::string armour = panel::cellFind("armor", "iitemdataindex", info.Armor(), "iimageindex");
    // The template name joins "130", the character number counted from 1 and the armour's image
    // index: Idx 0 with armour "7" gives "13017", and the child "Skill1" is dropped.
    engine::GameObject* model = popup::makeModel(world(), "130" + std::to_string(info.Idx() + 1) + armour, info.Idx() + 1);
    // With no template the stand stays empty, while the labels are still filled.
    if (!model) return;
    // A half turn plus 25 degrees, 205 in all, on top of the model's own popup rotation.
    popup::placeOnStand(model, stand, 180.0f + 25.0f);
    popup::arm(model, panel::cellFind("arms", "iitemdataindex", info.Weapon(), "iimageindex1"));
    popup::toUiLayer(model);
    popup::playAppearance(model, "Idle01");
}

void PopupPlunderRanking::onTouch() {
    if (!_bClose) return;
    // The stands are hidden one by one before the popup itself; SetInfo shows them again when it
    // refills them.
    for (int k = 1; k <= kStands; ++k) panel::setShown(transform(), "CharPos/" + std::to_string(k), false);
    gameObject()->setActive(false);
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PopupPlunderRanking)
