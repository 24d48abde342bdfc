#pragma once
// The work of a unit's skill cast: the "activeskill" row of a skill key, the description
// floating over the HUD, the range ring at the skill point, the dark-screen roll and the clip on
// the unit's animation players with its length, the skill projectiles, the cast's start and end,
// the body of a monster's cast "skill_", and one pass of an event monster's skill queue. The
// other waiting (the routines "skill" and "skillChack") stays with the unit.
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class World;
}

namespace battle {

class CharBattle;

class SkillCast {
public:
    explicit SkillCast(CharBattle& unit) : unit(unit) {}

    // The cast's common start: aim point p, graph paused, casting, the 0.3 s turn toward p.
    void begin(engine::Vec3 point) const;
    // The body of the unit's routine "skill_": clip c on the own legacy animation (else the game
    // model's group) for its length, then the graph unpaused and no skill cast; the graph's
    // parameters stay as they are.
    static engine::Routine monsterCast(CharBattle& unit, std::string clip);
    // The end of a hero's cast: the graph's steering parameters back to the AI, the graph
    // unpaused, no skill cast.
    void resume() const;

    // The "activeskill" key of the hero's skill slot: its value in eight digits. None (logged)
    // without a hero record, for a slot out of range or an empty slot.
    std::optional<std::string> heroKey(int slot) const;
    // Whether the sheet has the key's row; a missing one is logged with the key.
    static bool hasRow(const std::string& key);
    // The row's description in the current language, floating up over the HUD's camera for 3 s.
    void showDescription(const std::string& key) const;
    static void showDescription(engine::World& world, const std::string& key);
    // The ring "Skill_Range" of atlas "Battle2" under the map's temporary UI parent at p,
    // 0.4 x r large, gone 2.4 s later. None for r of 0 or less, or without a stage or its parent.
    engine::GameObject* showRing(engine::Vec3 point, float radius) const;
    // The hero's clip of the key: the dark-screen clip on a roll at most endCri x 0.5 while the
    // map's dark screen is off (which it then switches on), else the normal clip.
    std::string heroClip(const std::string& key) const;
    // The clip on the unit's own legacy animation (library models) and on every child of the game
    // model's animation group; its length in seconds (the own animation's, then the first group
    // child's), 0 (logged) when no player has the clip.
    float playClip(const std::string& clip) const;
    // The clip's length without playing it: the own animation, else the last group child that
    // has it; 0 when none has it.
    float clipLength(const std::string& clip) const;
    // A projectile aimed at the unit's target. `remembered`: the unit's one projectile (none
    // while one flies; its end comes back to the unit); otherwise an extra one ending by itself.
    engine::GameObject* fire(bool remembered) const;
    // One pass of the event monster's queue at wall-clock time now (ticks of 100 ns).
    void queuePass(int64_t now) const;
    // Whether a participant tagged "My" is active.
    static bool ownSideActive();

private:
    std::string projectileName() const;
    void queueOne(const std::string& first, const std::string& second) const;

    CharBattle& unit;
};

}  // namespace battle
