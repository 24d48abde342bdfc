#pragma once
// The boss's clips on its own legacy animation: by category through the asset hub's clip names,
// or by clip name directly; a clip the animation lacks is logged and plays nothing.
#include <string>

namespace battle {

class BossChar;

class BossClips {
public:
    explicit BossClips(BossChar& boss) : boss(boss) {}

    // The clip of a category (through the asset hub's names, unless `direct`), "Idle01" queued
    // after it when asked; its length, -1 without it.
    float play(const std::string& clip, bool direct = false, bool queueIdle = false) const;
    float clipLength(const std::string& clip) const;
    // Whether the boss's own animation has the clip of that category.
    bool hasClip(const std::string& category) const;

private:
    BossChar& boss;
};

}  // namespace battle
