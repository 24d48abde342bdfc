#pragma once
// The developers' staging of a follower combination: the slot-0 followers of the player's first
// four heroes walk in under "List1".."List4" at 2.7 units a second and turn to face the front;
// touching two different followers plays one of two combination clips (on "Camera" and on
// "Hero"'s "Compose"), and a touch 8.5 s later queues its follow-up.
#include "engine/Component.h"

#include <string>

namespace battle {

class tempTest : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<tempTest>& t);
    static constexpr int kHeroes = 4;
    static constexpr float kWalkSpeed = 2.7f;
    static constexpr double kComposeDelay = 8.5;

    void start() override;
    void update() override;

    void rotChange(engine::Transform* follower);
    void touchIcon();
    void touchObject(engine::GameObject* touched);
    void com2() { com = 2; }
    void com4() { com = 4; }

    std::string curSelectObject;
    bool isCantouch = false;
    int com = 0;

private:
    void playCompose(const std::string& cameraClip, const std::string& heroClip, bool queued);
};

}  // namespace battle
