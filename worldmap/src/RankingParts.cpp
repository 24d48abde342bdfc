/*
 * Paints one row of a ranking list from a leaderboard record. Enabling the row looks up its trophy
 * and label objects; SetRankingPartsInfo then uses those for the podium look, while the texts are
 * found again by path. The row therefore has to be enabled before it is filled, or a top-three
 * rank gets neither trophy nor colours.
 */
#include "worldmap/RankingParts.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "online/LeaderboardInfo.h"
#include "shell/PublicPopup.h"

#include <array>

namespace worldmap {

namespace {

// A missing child gives an empty reference, which the users of the fields test before touching it.
engine::Ref<engine::GameObject> childObject(engine::Transform* row, const char* name) {
    engine::Transform* t = row->find(name);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

void paintBottom(const engine::Ref<engine::GameObject>& label, engine::Color colour) {
    auto* text = label ? label->getComponent<engine::ui::Label>() : nullptr;
    if (text) text->setGradientBottom(colour);
}

}  // namespace

void RankingParts::describe(engine::TypeInfo<RankingParts>& t) {
    t.base<engine::Behaviour>();
    t.method("OnTouch", &RankingParts::OnTouch);
}

void RankingParts::onEnable() {
    _objTrophy = childObject(transform(), "Trophy");
    _lbRankLabel = childObject(transform(), "RankLabel");
    _lbNickLabel = childObject(transform(), "NickLabel");
    _lbHonorLabel = childObject(transform(), "HonorLabel");
}

void RankingParts::SetRankingPartsInfo(const online::LeaderboardInfo& info) {
    // The podium's colours, of 255: gold, silver, bronze.
    static constexpr std::array<std::array<int, 3>, 3> kPodium = {{{243, 226, 87}, {88, 88, 88}, {64, 42, 21}}};
    const int rank = info.Rank();
    // Ranks 1 to 3 pick both the trophy sprite ("Mark_trophy2" for rank 2) and, as rank - 1, the
    // row of kPodium, so this test also keeps the array index in range.
    if (rank >= 1 && rank <= 3) {
        if (_objTrophy) {
            panel::showSprite(_objTrophy->getComponent<engine::ui::Sprite>(), "Mark_trophy" + std::to_string(rank));
            _objTrophy->setActive(true);
        }
        const auto& rgb = kPodium[static_cast<size_t>(rank - 1)];
        // The colour takes parts from 0 to 1: gold's 243 becomes about 0.95.
        const engine::Color colour{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
        paintBottom(_lbRankLabel, colour);
        paintBottom(_lbNickLabel, colour);
    } else if (_objTrophy) {
        _objTrophy->setActive(false);
    }
    panel::setText(transform(), "RankLabel", std::to_string(rank) + panel::text(" 위"));
    panel::setText(transform(), "NickLabel", info.UserId());
    panel::setText(transform(), "HonorLabel", std::to_string(info.Score()));
}

void RankingParts::OnTouch() { shell::PublicPopup::okPopupOpen(panel::text("준비중입니다.")); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::RankingParts)
