#pragma once
// One battle's launch, as a value: what the stage panel or the stage popup started, from the
// set-up row and the start request to the result screen. A launcher fills one during an attempt
// and hands it over once, only when the attempt succeeds (`StageSelect::handOver`); the battle
// HUD keeps its copy, and the battle, the result posting and the result screen read that copy
// (`battle::BattleHudLink::launch`). A failed attempt hands nothing over.
#include <map>
#include <string>
#include <vector>

namespace worldmap {

struct Launch {
    // The stage kinds (the values of the battle's `STAGETYPE`).
    static constexpr int kStory = 0;
    static constexpr int kTribute = 1;
    static constexpr int kBoss = 2;

    // The set-up sheet of the stage ("morvanestagesetup", "tributestagesetup" or
    // "missionstagesetup") and its key column.
    std::string setupSheet;
    std::string keyColumn;
    // The stage's index in that sheet (story "istageindex", tribute "imissionindex").
    std::string stageName;
    // The start request's form: story {"k_idx", "d_idx", "s_idx"}, tribute {"s_idx"}, mission
    // {"k_idx", "m_idx", "s_idx"}.
    std::map<std::string, std::string> form;
    // Started from the Story tab (the story launch or a story stage of the popup).
    bool storyTab = false;
    // A never-cleared stage that grants a hero.
    bool heroStage = false;
    // A raid battle.
    bool raid = false;
    // The realm (0-based) and the territory within it (1..7; 0: none).
    int realm = -1;
    int territory = 0;
    // The player's formation at the start (`UserInfo::battlePosition`).
    std::vector<int> formation;
    // The round ids in play order, the stage kind and the gold per round (entry round - 1; its
    // length need not match the round list).
    std::vector<std::string> rounds;
    int stageType = kStory;
    std::vector<int> roundCoins;

    // The start form's value under `key`, "" without one.
    std::string formValue(const std::string& key) const;
};

}  // namespace worldmap
