#pragma once
// The input script that plays the scripted tutorial battle from its first map to the next
// tutorial scene: round 1 runs freely; in round 2 a touch for each speech-box row, the fourth
// skill button and a target on the map, the touch that starts the fight; in round 3 the rows,
// the tower twice, the first hero's icon and the ground beside the tower; then every row of the
// closing cut-scene "D_88020004". A screenshot per step, in the storage folder.
#include <string>

namespace tests {

// Taps anywhere count as the box's touches; "tap 568,560" is the far ground above the field, away
// from the units and the HUD. The tower of round 3 stands at screen (745, 298); the hero goes to
// the ground 1.2 to its left.
inline constexpr const char* kTutorialBattlePlay = R"(# the tutorial battle, round by round
waitscene Round5110011 30
wait 120
screenshot tutorial-round1.png
# round 1 runs freely until the heroes run off to round 2
waitscene Round5110012 90
# round 2: the first hero arrives, row 0 after 0.4 s; each touch shows the next row
wait 420
screenshot tutorial-row0.png
tap 568,560
wait 200
screenshot tutorial-row1.png
tap 568,560
wait 200
screenshot tutorial-row2.png
tap 568,560
wait 100
screenshot tutorial-skill-label.png
tap GameScene/UI Root/BattleUI/SkillInfoIcon1300/SkillIcon4/Skill
wait 30
screenshot tutorial-skill-target.png
tap 700,300
wait 240
screenshot tutorial-row5.png
tap 568,560
wait 60
screenshot tutorial-round2-fight.png
# round 3: row 6 at once, then rows 7 and 8
waitscene Round5110013 90
wait 300
screenshot tutorial-row6.png
tap 568,560
wait 200
screenshot tutorial-row7.png
tap 568,560
wait 200
screenshot tutorial-row8.png
tap 568,560
wait 150
screenshot tutorial-tower-label.png
TOWER
wait 40
screenshot tutorial-tower-range.png
tap 568,560
wait 60
TOWER
wait 40
screenshot tutorial-hero-label.png
tap GameScene/UI Root/BattleUI/CharInfoIcon1100/CharIcon1/Back
wait 30
screenshot tutorial-move-label.png
GROUND
wait 200
screenshot tutorial-round3-fight.png
# the closing cut-scene, row by row
waitscene D_88020004 120
wait 300
screenshot tutorial-closing.png
CUTSCENE
waitscene TutorialFirstPlay 30
wait 5
quit
)";

// The script with its tower, ground and cut-scene taps filled in.
inline std::string tutorialBattleScript() {
    std::string s = kTutorialBattlePlay;
    auto replace = [&](const std::string& mark, const std::string& with) {
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + with.size()))
            s.replace(at, mark.size(), with);
    };
    replace("TOWER", "tap 745,298");
    replace("GROUND", "tap 711,297");
    std::string rows;
    for (int r = 0; r < 12; ++r) rows += "tap D_88020004/UI Root/TouchCollider\nwait 150\n";
    replace("CUTSCENE", rows);
    return s;
}

}  // namespace tests
