/*
 * Turns a buff row's effect code and amounts into a text and the name of an effect object. The
 * code is looked up among the stat words first and the state texts second; a code in neither table
 * gets no text and a name without the two-digit ending. `BuffInfo` holds the finished object as
 * shared and const.
 */
#include "battle/BuffEffect.h"

#include "shell/LanguageMgr.h"

#include <array>
#include <string_view>
#include <utility>

namespace battle {

namespace {

struct CodeText {
    std::string_view code;
    std::string_view text;
};

// The stat words end in a blank; the direction word follows.
constexpr std::array<CodeText, 8> kStatWords{{{"91", "공격력 "},
                                              {"92", "마력 "},
                                              {"93", "물리 방어력 "},
                                              {"94", "마법 방어력 "},
                                              {"95", "공격속도 "},
                                              {"96", "회피율 "},
                                              {"97", "치명확률 "},
                                              {"98", "저항력 "}}};

// These texts stand alone, with no direction word, and the amount does not affect them.
constexpr std::array<CodeText, 7> kStateTexts{{{"11", "스턴"},
                                               {"12", "혼란"},
                                               {"13", "도발"},
                                               {"14", "방어무시"},
                                               {"21", "출혈"},
                                               {"22", "자동회복"},
                                               {"23", "즉사공격"}}};

// The result points into a table of static storage, so it stays valid; null means the code is not
// in that table.
template <size_t N>
const CodeText* findCode(const std::array<CodeText, N>& table, std::string_view code) {
    for (const auto& entry : table)
        if (entry.code == code) return &entry;
    return nullptr;
}

std::string localised(std::string_view text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

}  // namespace

bool BuffEffect::isStatCode(const std::string& code) { return findCode(kStatWords, code) != nullptr; }

BuffEffect::BuffEffect(const std::string& buffIndex, std::string code, float increase, float increaseRate,
                       bool isBuff)
    : effectStateIndex_(std::move(code)), isBuff_(isBuff), effectIncreaseRate_(increaseRate), effectIncrease_(increase) {
    effectObjectName_ = "1670" + effectStateIndex_;
    if (const CodeText* stat = findCode(kStatWords, effectStateIndex_)) {
        // Code "91" with an increase of 5 gives "16709102"; zero counts as lowered, so 0 or -5
        // gives "16709101".
        bool raised = effectIncrease_ > 0;
        effectText_ = localised(stat->text) + localised(raised ? "증가" : "감소");
        effectObjectName_ += raised ? "02" : "01";
    } else if (const CodeText* state = findCode(kStateTexts, effectStateIndex_)) {
        effectText_ = localised(state->text);
        effectObjectName_ += "03";
    }
    // Such a buff has no text but keeps its object name, so this has to follow the building of the
    // text.
    if (buffIndex.starts_with("9958")) effectText_.clear();
}

}  // namespace battle
