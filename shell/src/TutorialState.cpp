/*
 * Answers two tutorial questions by calling callbacks installed from outside; until install has
 * run, or after it was given null, the answer is false.
 */
#include "shell/TutorialState.h"

namespace shell {

namespace {
TutorialState::Answer runningAnswer = nullptr;
TutorialState::Answer charRoomAnswer = nullptr;
}  // namespace

void TutorialState::install(Answer running, Answer charRoom) {
    runningAnswer = running;
    charRoomAnswer = charRoom;
}

bool TutorialState::anyRunning() { return runningAnswer && runningAnswer(); }

bool TutorialState::charRoomTutorial() { return charRoomAnswer && charRoomAnswer(); }

}  // namespace shell
