#pragma once
// The questionnaire "UI Root/Question" of the question scene: talk lines and groups of four
// answers from sheet "88020003"; each answer adds its points to one of four attributes, and the
// attribute with the most points (the lower number on a tie) goes to the scene as the choice.
#include "engine/Component.h"

#include <array>
#include <string>

namespace engine::ui {
class Label;
}

namespace tutorials {

enum class E_QUESTION_STATE { QS_NONE = 0, QS_TALK = 1, QS_EFFECT = 2, QS_QUETION = 3 };

class Question : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Question>& t);
    static constexpr const char* kSheet = "88020003";
    static constexpr const char* kLoadingText = "(Now Loading...)";
    // The attribute with the highest total, 1 to 4; a later one wins only with strictly more.
    static int bestAttribute(const std::array<int, 4>& totals);

    void awake() override;
    void onEnable() override;

    void checkQuestion();
    void onClickQuestion();
    void OnClickAnswer(engine::GameObject* go);

    engine::Ref<engine::GameObject> _objStandard;
    engine::Ref<engine::GameObject> _objSelected;
    int _nTalkTotalCnt = 0;
    int _nTalkCurIdx = 0;
    int _nStartIidx = 0;
    int _nAnswerStartIdx = 0;
    std::array<int, 4> _arrAttributeScore{};
    E_QUESTION_STATE _eQuestion = E_QUESTION_STATE::QS_NONE;
    engine::Ref<engine::ui::Label> _lbCount;
    int _nQuestionCnt = 0;
    bool _bEnd = false;

private:
    engine::Routine TextFadeIn();
    engine::Routine SelecteFade();
    engine::Routine TextFadeOut();
    void finish();
    const std::string& cell(const char* column, int row) const;
    engine::GameObject* child(const std::string& path) const;
    void setLabel(const std::string& path, const std::string& text) const;
};

}  // namespace tutorials
