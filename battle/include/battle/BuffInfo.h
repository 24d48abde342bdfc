#pragma once
// One application's timing, read from a row of "buffextrardinary": the row key, level, chance
// per candidate, the effect, and the wall-clock start, end and next-pulse times in 100-ns ticks.
// The effect id (row key + "_" + start ticks) is the key under which the effect is stored on
// each target.
#include <cstdint>
#include <memory>
#include <string>

namespace battle {

class BuffEffect;

class BuffInfo {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    // The row of that key read at the engine clock's current time; none, with a logged error
    // naming the key, when the sheet has no such row or one of its numbers cannot be read.
    static std::unique_ptr<BuffInfo> read(const std::string& buffIndex);

    BuffInfo(std::string buffIndex, int lv, std::shared_ptr<const BuffEffect> effect, float effectrate,
             int64_t startTime, int durationSeconds);

    const std::string& BuffIndex() const { return buffIndex_; }
    int Lv() const { return lv_; }
    const std::string& EffectID() const { return effectID_; }
    const std::shared_ptr<const BuffEffect>& Effect() const { return effect_; }
    float Effectrate() const { return effectrate_; }
    int64_t StartTime() const { return startTime_; }
    int64_t EndTime() const { return endTime_; }
    int64_t NextEffectTime() const { return nextEffectTime_; }
    void setNextEffectTime(int64_t t) { nextEffectTime_ = t; }

    // Makes the id unique when another buff of the same row and tick holds it already: the
    // running number n is appended ("_" + n).
    void numberEffectID(int n);

private:
    std::string buffIndex_;
    int lv_ = 0;
    std::string effectID_;
    std::shared_ptr<const BuffEffect> effect_;
    float effectrate_ = 0;
    int64_t startTime_ = 0;
    int64_t nextEffectTime_ = 0;
    int64_t endTime_ = 0;
};

}  // namespace battle
