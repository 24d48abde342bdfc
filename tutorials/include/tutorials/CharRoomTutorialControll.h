#pragma once
// The first-play chain (tutorial 150000): it keeps its object alive, sends the player home and
// runs its steps one after another, each a timed routine named "tutorial" + step id. Each
// finished step is recorded, so a restart resumes after the last recorded one. The steps guide
// with floating text boxes, guide arrows and lock badges, and advance on screen touches and on
// the reports of the buttons they wait on (`buttonTouch`, sent by each button's relay).
// While the chain runs `isCharRoomTutorial` is set: the stage list does not scroll itself, the
// result screen leaves out its buttons, the battle HUD's options stay shut and locked buttons
// ignore touches.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace tutorials {

class CharRoomTutorialControll : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CharRoomTutorialControll>& t);
    static bool isCharRoomTutorial;
    static engine::Ref<CharRoomTutorialControll> my;

    // The step ids, in order; the last one is never recorded (its end records 150000).
    static const std::vector<std::string>& stepIds();
    // The routine to run after `step` ("tutorial151000" for an unknown one).
    static std::string successor(const std::string& step);
    // The routine to resume with when the given steps are recorded; "" when none is.
    static std::string resumeRoutine(const std::vector<std::string>& recorded);

    void start() override;
    void onDestroy() override;

    // A button's report: it ends a wait for that button.
    void buttonTouch(const std::string& buttonName);
    void textBoxDestory(engine::GameObject* boxGo);
    // Opens the hero room as the hub's press would.
    void tutoCharRoomView();
    // Hides the badges of the first `unLockNum` hero-window tabs.
    void tutoCharRoomUnLock(int unLockNum);
    // Records the running step and starts the next.
    void nextTutorialStep();
    void charRoomTutorialEnd();

    std::string nextButtonName;
    std::string curTutorialStep;
    bool isStart = true;
    engine::Ref<engine::GameObject> tempGO;
    engine::Ref<engine::Transform> tempGuideTarget;
    engine::Ref<engine::Camera> labelCamera;

private:
    engine::Routine creation();
    engine::Routine tutorial151000();
    engine::Routine tutorial151500();
    engine::Routine tutorial152000();
    engine::Routine tutorial152500();
    engine::Routine tutorial153000();
    engine::Routine tutorial153300();
    engine::Routine tutorial153600();
    engine::Routine tutorial153900();
    engine::Routine tutorial154000();
    engine::Routine tutorial154300();
    engine::Routine tutorial154600();

    // Building blocks of the steps.
    void showRow(const char* sheet, int row);
    engine::Routine touchToClose();
    // Show row, then wait for a touch.
    engine::Routine rowToClose(const char* sheet, int row);
    engine::wait::Awaiter waitFor(const std::string& button);
    engine::wait::Awaiter reported(const std::string& button);
    engine::Routine pollFor(std::string name);
    // Until the object is active (for ever without one).
    engine::wait::Awaiter untilShown(engine::Transform* target);
    void arrowOn(engine::Transform* target, bool isTouch, engine::Vec3 euler = {});
    void arrowOn(const std::string& name, const std::string& path, bool isTouch, engine::Vec3 euler = {});
    void arrowOff();
    void arrowByName(bool on, const std::string& name);
    void unlock(const std::string& name);
    void hideBadge(const std::string& name);
    void setCell(int cell, int value);
    void scrolling(const std::string& name, const std::string& path, bool on);
    void skillListSetUp();
    engine::Routine reEntry(int tabs, std::string tab);
    // A step's first run since creation hides the hub's "ButtonE" and "ConQuest" badges.
    void hideHubBadgesOnStart();
    // The current box goes; the player opens the room from the hub; the first `tabs` tabs' badges go.
    engine::Routine intoTheRoom(int tabs);
    // A tab's unlock, its press, its arrow off.
    engine::Routine unlockTab(std::string tab);
    // The common tail of the stage-run steps from item `from` (1 to 3); `stage` "" leaves out
    // the stage entry (the list's own choice is started).
    engine::Routine stageRun(int from, std::string stage);
    bool touching() const;
    // The loaded scene is a home territory scene (its name holds "110100").
    bool atHome() const;
};

}  // namespace tutorials
