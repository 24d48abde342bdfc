#pragma once
// The preparation of a stage panel's launch: the attempt as the panel stands and the round list
// and kind of its set-up sheet's row (worldmap/README.md, the stage launch).
#include <string>

namespace worldmap {

struct Launch;
class StageSelect;

class LaunchPreparation {
public:
    // The attempt's stage and sheet, the realm in view, the panel's territory and tab and the
    // raid flag.
    static Launch attempt(const StageSelect& panel, const char* sheet, const std::string& stage);
    // Rounds 1 to 5 of a story-shaped row of `sheet`, then its siege round (`kBoss`); false
    // (logged) when the sheet has no row `stage` under `key`.
    static bool storyRounds(Launch& launch, const char* sheet, const char* key, const std::string& stage);
    // The six rounds of the tribute's row ("-1" kept until the start reply), `kTribute`; false
    // (logged) without a row.
    static bool tributeRounds(Launch& launch);
};

}  // namespace worldmap
