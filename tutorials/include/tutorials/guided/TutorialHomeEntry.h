#pragma once
// The home-scene tutorial entries: a copy of the home scene whose copied HUD matters only for one
// feature button. The set-up hides the real HUD, plays the home music, shows the text (row 0 of
// the entry's sheet), fills the copied header and records the entry's start marker; 1.5 s later
// the button's badge opens under an unlock effect, and once the effect's clip has stopped the
// arrow points at the button and the text goes. A tap on the button loads the feature's guided
// screen. `TutorialTerritory1` and `TutorialGoldMine1` are this design with the differences of
// their `Entry`.
//
// Steps (`nTutorialStep`, only forward): 0 `TutorialInvoke` starts the unlock, 10 the effect's
// end places the arrow, 20 `TutorialTouch` hides the text, 30.
#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tutorials {

class TutorialHomeEntry : public engine::Behaviour {
public:
    // What an entry is made of.
    struct Entry {
        const char* who;          // for the log: "territory entry"
        const char* rootName;     // the tutorial root, found by name in the scene
        const char* startMarker;  // recorded on every visit (nothing new once listed)
        bool markerFirst;         // recorded before anything else, else at the end of the set-up
        bool needsMineLine;       // the set-up and the way on need a line in `UserInfo::mineList`
        const char* endMarker;    // without that line: the tutorial's end, recorded, and home
        bool hidesBadges;         // the manager's badges of "ButtonA" and "ButtonB" hidden first
        const char* sheet;        // row 0 is the entry's text
        bool showsLabel;          // the text label made visible (else left as the scene has it)
        const char* badgePath;    // the feature button's badge, under "TutorialMainUI"
        const char* nextScene;    // the guided screen a tap on the button loads
    };

    static void describe(engine::TypeInfo<TutorialHomeEntry>& t);
    static constexpr double kInvokeDelay = 1.5;

    void start() override;
    void onDisable() override;

    // --- By name ---
    void TutorialInvoke();
    void InvokeEffectCheck();
    void TutorialTouch();
    void GoTerritoryTouch(engine::GameObject* touched);

    const Entry& entry() const { return entry_; }

    int nTutorialStep = 0;
    engine::Ref<engine::Transform> mainUI;
    engine::Ref<engine::Transform> tutorialUI;
    engine::Ref<engine::Transform> guideEffect;
    engine::Ref<engine::Transform> lockEffect;
    engine::Ref<engine::Transform> tutorialLabel;

protected:
    explicit TutorialHomeEntry(const Entry& entry) : entry_(entry) {}

private:
    // Steps 3 to 8 of the set-up: the HUD swapped, the music, the text, the header and the marker.
    void setUp();
    bool hasMineLine() const;
    void record(const char* id);

    const Entry& entry_;
};

}  // namespace tutorials
