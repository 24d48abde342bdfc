#pragma once
// The boss's skill queue and casts. The queue fills by the wall clock (one time skill every
// `timeSkilluseTime`) and by HP lost (one HP skill each time the HP falls a step below the last
// mark); a queued skill starts at an idle event once the last one's clip and delay are over.
// While a skill runs the boss takes no damage; a movement skill takes it to the other position
// and turns the camera there. Also the skill projectiles.
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace battle {

class BossChar;

class BossSkills {
public:
    explicit BossSkills(BossChar& boss) : boss(boss) {}

    // `queuePass`: a time skill when the period is over, else an HP skill when the HP fell a
    // step below the mark (now in ticks of 100 ns).
    void queuePass(int64_t now);
    // `skillUseEvent`: the queue's first skill when its pause is over.
    void useNext();
    // `skillUse`.
    void use(const std::string& key, const std::string& clip, engine::Vec3 point);
    // The body of the routine "skill": the clip, then the move of a movement skill.
    static engine::Routine cast(BossChar& boss, std::string clip);
    // A projectile of the asset hub's template aimed at the boss's target. `remembered`: the
    // boss's one projectile, whose end comes back to it; otherwise one ending by itself.
    engine::GameObject* fire(const std::string& name, bool remembered);

private:
    void queue(const std::string& first, const std::string& second, const std::string& kind);

    BossChar& boss;
};

}  // namespace battle
