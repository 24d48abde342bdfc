/*
 * Turns a battle's JSON reply into what the result screen shows and gives. countVictory and
 * countPlunder parse the text, pass the amounts to count-up labels found by path, and leave the
 * drop's index and key on the screen. giveDrop works from those two strings alone, so the drop has
 * to be kept before it runs. A missing number counts as 0 and a malformed reply as an empty
 * record, so the panels still get their values.
 */
#include "ResultRewards.h"

#include "ResultParts.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/ResultResLabel.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/CellNumber.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <memory>

namespace battle_hud {

engine::Json ResultRewards::record(const std::string& reply) {
    auto parsed = engine::parseJson(reply);
    return parsed && parsed->is_object() ? *parsed : engine::Json::object();
}

std::string ResultRewards::asText(const engine::Json& j, const char* key) {
    // The const operator[] cannot insert a missing key, so the key has to exist before it is read.
    if (!j.contains(key)) return "";
    const auto& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return v.dump();
}

int ResultRewards::asInt(const engine::Json& j, const char* key) {
    return j.contains(key) && j[key].is_number() ? j[key].get<int>() : 0;
}

void ResultRewards::readExp(const engine::Json& result, std::map<int, int>& exp) {
    // A later entry with the same heroIndex replaces an earlier one, and an entry without an index
    // lands under 0. The map is not cleared first.
    if (result.contains("herosExp") && result["herosExp"].is_array())
        for (const auto& hero : result["herosExp"]) exp[asInt(hero, "heroIndex")] = asInt(hero, "obtainExp");
}

bool ResultRewards::isDrop(const std::string& index, const std::string& key) {
    // The length test already rejects "-1". The toInt test asks whether the text parses, which
    // giveDrop relies on when it dereferences the same conversion.
    return index.size() == 8 && shell::CellNumber::toInt(index) && !key.empty();
}

void ResultRewards::countVictory(BattleResult& screen, const std::string& reply) {
    auto parsed = engine::parseJson(reply);
    const engine::Json result = parsed && parsed->is_object() ? *parsed : engine::Json::object();
    // Parsed here and not through record, so that a bad reply can be logged; the counts then go on
    // with an empty record.
    if (!parsed || !parsed->is_object()) ELOG_ERROR("result screen: the result reply is not a record: \"{}\"", reply);
    readExp(result, screen.exp);
    // The delays grow by 0.3 s, so the four labels start one after another; each label's own
    // kWaitSeconds comes on top.
    setPanelLabel(screen, "Victory/ResourcesLabel/PointG", asInt(result, "gold"), 1.8f);
    setPanelLabel(screen, "Victory/ResourcesLabel/PointF", asInt(result, "honor"), 2.1f);
    setPanelLabel(screen, "Victory/ResourcesLabel/PointST", asInt(result, "statPoint"), 2.4f);
    setPanelLabel(screen, "Victory/ResourcesLabel/PointSK", asInt(result, "skillPoint"), 2.7f);
    keepDrop(screen, result);
}

void ResultRewards::countPlunder(BattleResult& screen, const std::string& reply) {
    const engine::Json result = record(reply);
    setPanelLabel(screen, "PillageVictory/LabelSet/PointG", asInt(result, "gold"), 0.0f);
    setPanelLabel(screen, "PillageVictory/LabelSet/PointF", asInt(result, "honor"), 0.7f);
    setPanelLabel(screen, "PillageVictory/LabelSet/PointP", asInt(result, "score"), 1.4f);
    keepDrop(screen, result);
}

void ResultRewards::keepDrop(BattleResult& screen, const engine::Json& result) {
    screen.getRewardIndex = asText(result, "rewardIndex");
    screen.getRewardKey = asText(result, "rewardKey");
}

void ResultRewards::setPanelLabel(const BattleResult& screen, const std::string& path, int value, float delay) {
    engine::GameObject* g = result::part(screen, path);
    if (auto* label = g ? g->getComponent<ResultResLabel>() : nullptr) label->labelset(value, delay);
    else ELOG_ERROR("content error: no count-up label at \"{}/{}\"", BattleResult::kPath, path);
}

void ResultRewards::giveDrop(const BattleResult& screen) {
    const std::string& getRewardIndex = screen.getRewardIndex;
    const std::string& getRewardKey = screen.getRewardKey;
    if (!isDrop(getRewardIndex, getRewardKey)) {
        ELOG_INFO("result screen: no drop to give (\"{}\", \"{}\")", getRewardIndex, getRewardKey);
        return;
    }
    if (shell::UserData::userInfo) shell::UserData::userInfo->missionRewardAdd(getRewardIndex, getRewardKey);
    const int index = *shell::CellNumber::toInt(getRewardIndex);
    // The prefix picks the popup: 99050012 is shown as a monster, 10010001 as an item.
    if (engine::text::startsWith(getRewardIndex, "9905")) shell::PublicPopup::monResultItem(std::make_shared<shell::Monster>(index, 0.0f, 0));
    else shell::PublicPopup::itemResultItem(std::make_shared<shell::Item>(index, 0.0f, 0));
}

}  // namespace battle_hud
