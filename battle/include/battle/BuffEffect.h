#pragma once
// What one row of the buff sheet "buffextrardinary" does: its effect code ("iextrardinary"),
// magnitude ("pincrease"), pulse chance ("prateincrease"), whether it is beneficial, and the
// floating text and effect object it shows on a participant. Participants share it while it is
// stored on them.
//
//   code  text                  object suffix
//   91    "공격력 " + direction  "02" raised, "01" lowered (0 counts as lowered)
//   92    "마력 " ...            as 91
//   93    "물리 방어력 " ...     as 91
//   94    "마법 방어력 " ...     as 91
//   95    "공격속도 " ...        as 91
//   96    "회피율 " ...          as 91
//   97    "치명확률 " ...        as 91
//   98    "저항력 " ...          as 91
//   11 "스턴", 12 "혼란", 13 "도발", 14 "방어무시", 21 "출혈", 22 "자동회복", 23 "즉사공격": "03"
//
// The direction is "증가" or "감소"; every part goes through the in-code localisation. The
// object is "1670" + code + suffix; an unknown code gets "1670" + code and no text, and so does
// an index starting "9958" as far as the text goes.
#include <string>

namespace battle {

class BuffEffect {
public:
    BuffEffect(const std::string& buffIndex, std::string code, float increase, float increaseRate, bool isBuff);

    const std::string& EffectText() const { return effectText_; }
    const std::string& EffectObjectName() const { return effectObjectName_; }
    const std::string& EffectStateIndex() const { return effectStateIndex_; }
    bool IsBuff() const { return isBuff_; }
    float EffectIncreaseRate() const { return effectIncreaseRate_; }
    float EffectIncrease() const { return effectIncrease_; }

    // Whether a code changes one of the eight stats (91 to 98).
    static bool isStatCode(const std::string& code);

private:
    std::string effectText_;
    std::string effectObjectName_;
    std::string effectStateIndex_;
    bool isBuff_ = false;
    float effectIncreaseRate_ = 0;
    float effectIncrease_ = 0;
};

}  // namespace battle
