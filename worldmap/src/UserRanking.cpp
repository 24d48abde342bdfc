/*
 * Shows a ranking page: the player's own line at the top and one row per leaderboard entry below.
 * onEnable finds the grid and the row template and fills the own line; SetRanking then copies the
 * template into the grid once for each entry. onEnable has to run first, as SetRanking does
 * nothing without the two references it stores. _bLoad marks the rows as built, after which
 * neither method writes the page's content again.
 */
#include "worldmap/UserRanking.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Text.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/RankingParts.h"

namespace worldmap {

void UserRanking::describe(engine::TypeInfo<UserRanking>& t) {
    t.base<engine::Behaviour>();
    t.method("SetRanking", &UserRanking::SetRanking);
}

const online::LeaderboardInfo& UserRanking::ownEntry() const { return online::Leaderboard_Mgr::_Instance().UserRanking(); }

const std::vector<online::LeaderboardInfo>& UserRanking::entries() const {
    return online::Leaderboard_Mgr::_Instance().RankingLst();
}

void UserRanking::fillRow(engine::GameObject& row, const online::LeaderboardInfo& entry) const {
    if (auto* parts = row.getComponent<RankingParts>()) parts->SetRankingPartsInfo(entry);
}

void UserRanking::onEnable() {
    engine::Transform* grid = transform()->find("Scroll View/Grid");
    engine::Transform* row = transform()->find(templateName());
    if (!grid || !row)
        ELOG_ERROR("content error: the ranking page \"{}\" needs \"Scroll View/Grid\" and \"{}\"", gameObject()->name(), templateName());
    _objGrid = engine::Ref<engine::GameObject>(grid ? grid->gameObject() : nullptr);
    _objRankTapParts = engine::Ref<engine::GameObject>(row ? row->gameObject() : nullptr);
    // The references above are renewed on each enabling, but the own line is refreshed only until
    // the rows have been built.
    if (_bLoad) return;
    const online::LeaderboardInfo& own = ownEntry();
    const int rank = own.Rank();
    const auto& u = shell::UserData::userInfo;
    panel::setText(transform(), "UserTap/NickLabel", u && u->player_name ? *u->player_name : std::string());
    panel::setText(transform(), "UserTap/RankLabel",
                   rank <= 0 ? panel::text("순위없음") : std::to_string(rank) + panel::text(" 위"));
    // Only ranks 1 to 3 have a trophy: rank 2 shows "Mark_trophy2", while rank 4 or no rank hides
    // the sprite.
    const bool podium = rank >= 1 && rank <= 3;
    if (podium) panel::showSprite(transform(), "UserTap/Trophy", "Mark_trophy" + std::to_string(rank));
    panel::setShown(transform(), "UserTap/Trophy", podium);
    panel::setText(transform(), "UserTap/HonorLabel", std::to_string(own.Score()));
}

void UserRanking::SetRanking() {
    // The _bLoad check keeps a second call from adding the same rows again. The flag is set for an
    // empty list too, so the leaderboard should be filled before the first call.
    if (_bLoad || !_objGrid || !_objRankTapParts) return;
    const auto& list = entries();
    engine::Transform* grid = _objGrid->transform();
    for (const online::LeaderboardInfo& entry : list) {
        engine::GameObject* copy = world().instantiate(*_objRankTapParts, grid);
        copy->setActive(true);
        fillRow(*copy, entry);
        engine::Transform* t = copy->transform();
        // The copy's own placement is cleared so that it sits in the grid unshifted, unturned and
        // at full scale; the grid lays the rows out once they are all there.
        t->setLocalPosition({});
        t->setLocalRotation({});
        t->setLocalScale({1, 1, 1});
        copy->setName(engine::text::withoutClone(copy->name()));
    }
    _bLoad = true;
    if (list.empty()) return;  // no rows: the grid, the panel and the scroll view stay as they are
    if (auto* layout = _objGrid->getComponent<engine::ui::Grid>()) layout->reposition();
    // The grid was found as "Scroll View/Grid", so its parent is the object that carries the panel
    // and the scroll view.
    engine::Transform* view = grid->parent();
    if (auto* owner = view ? view->gameObject()->getComponent<engine::ui::Panel>() : nullptr) owner->refresh();
    _objGrid->setActive(true);
    if (auto* scroll = view ? view->gameObject()->getComponent<engine::ui::ScrollView>() : nullptr)
        scroll->setEnabled(list.size() > static_cast<size_t>(kScrollBeyond));
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::UserRanking)
