#pragma once
// What the screens below the tutorials ask about them: is any tutorial running, and is the
// first-play chain's hero-room tutorial on. The tutorials are built on those screens and so
// cannot be linked by them; their library installs the answers when it registers. With none
// installed every answer is "no".

namespace shell {

class TutorialState {
public:
    using Answer = bool (*)();

    // `running`: a tutorial of the manager's list is in progress; `charRoom`: the first-play
    // chain's hero-room tutorial is on. None removes an answer.
    static void install(Answer running, Answer charRoom);

    static bool anyRunning();
    static bool charRoomTutorial();
};

}  // namespace shell
