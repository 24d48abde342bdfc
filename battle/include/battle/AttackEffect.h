#pragma once
// An on-hit effect a passive skill grants to a unit's normal attacks: the buff row it applies
// ("buffextrardinary" key), the row's state code (11 stun, 21 bleed, 23 instant kill, ...) and the
// chance per hit. Read-only once made.
#include <string>
#include <utility>

namespace battle {

class AttackEffect {
public:
    AttackEffect(std::string index, int effectCode, float prate)
        : index_(std::move(index)), effectCode_(effectCode), prate_(prate) {}

    const std::string& Index() const { return index_; }
    int EffectCode() const { return effectCode_; }
    float Prate() const { return prate_; }

private:
    std::string index_;
    int effectCode_ = 0;
    float prate_ = 0;
};

}  // namespace battle
