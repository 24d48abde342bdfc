#pragma once
// What the battle and its HUD ask of the guided (tutorial) battle, and the events they hand it.
// The tutorials are built on the battle and so cannot be linked by it: their library installs the
// link when it registers its types. With none installed no guided battle runs, its step is -1 and
// events go nowhere.
#include <string>

namespace battle {

// The events the guided battle waits for.
enum class GuidedEvent {
    arrived,      // the own side reached its start positions
    battleEnd,    // the last round is won
    towerTouched, // the player touched a castle weapon at a tower step
    skillEnd,     // a skill button's cast went out
    popupClosed,  // the HUD closed its public popup
};

class TutorialLink {
public:
    virtual ~TutorialLink() = default;

    static TutorialLink* current();
    // Installs the link (none removes it); the caller keeps ownership.
    static void setCurrent(TutorialLink* link);

    // Is a guided battle running?
    static bool guided();
    // The guided battle's current step, -1 without one.
    static int guidedStep();
    // Hands `event` to the guided battle, when there is one to take it.
    static void tell(GuidedEvent event);

    virtual bool running() const = 0;
    virtual int step() const = 0;
    virtual void take(GuidedEvent event) = 0;
};

}  // namespace battle
