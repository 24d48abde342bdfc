/*
 * Plays a questionnaire from a sheet, row by row: talk lines, then four answers, then the next
 * talk. checkQuestion moves the row forward and switches between talk and answers when the row's
 * "iindex" changes. A tapped answer adds to one of four totals, and the fade routines then lead
 * back to checkQuestion. Past the last row the attribute with the highest total is sent to the
 * scene. The QS_EFFECT state keeps taps out while fades run.
 */
#include "tutorials/Question.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "shell/AutoXmlParser.h"
#include "shell/SoundManager.h"


namespace tutorials {

namespace {
using S = E_QUESTION_STATE;
// The order is that of the rows in the sheet, and the names are also those of the objects, by
// which OnClickAnswer tells the answers apart.
constexpr const char* kAnswers[] = {"questionA", "questionB", "questionC", "questionD"};
constexpr double kFadeInDelay = 0.5;
constexpr float kAnswerFadeSeconds = 0.4f;
constexpr double kAnswerGapSeconds = 0.3;
constexpr float kBlinkSeconds = 0.1f;
// Eight steps of 0.1 seconds blink for 0.8 seconds. The last is 1, so the answer is fully visible
// when the fade out begins.
constexpr float kBlink[] = {0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1};
constexpr float kFadeOutSeconds = 1.0f;
// cell returns a reference, so the empty answer must outlive the call.
const std::string kEmpty;

// The flag tells a real 0 from text that is no number, as both return 0.
int toInt(const std::string& text, bool& ok) {
    const auto v = engine::text::parseInt(text);
    ok = v.has_value();
    return v.value_or(0);
}
}  // namespace

void Question::describe(engine::TypeInfo<Question>& t) {
    t.base<engine::Behaviour>();
    t.method("checkQuestion", &Question::checkQuestion);
    t.method("onClickQuestion", &Question::onClickQuestion);
    t.method("OnClickAnswer", &Question::OnClickAnswer);
    t.routine("TextFadeIn", &Question::TextFadeIn);
    t.routine("SelecteFade", &Question::SelecteFade);
    t.routine("TextFadeOut", &Question::TextFadeOut);
}

// Returns 1 to 4, not an array index. Only a greater total replaces the best so far, so a tie goes
// to the earlier one: {3, 5, 5, 1} gives 2, and four zeros give 1.
int Question::bestAttribute(const std::array<int, 4>& totals) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (totals[static_cast<size_t>(i)] > totals[static_cast<size_t>(best)]) best = i;
    return best + 1;
}

void Question::awake() {
    _objStandard = engine::Ref<engine::GameObject>(gameObject());
    if (auto* go = child("CountLabel")) _lbCount = engine::Ref<engine::ui::Label>(go->getComponent<engine::ui::Label>());
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    // The number of "iindex" entries stands for the number of rows. Without the sheet it is 0, and
    // the first checkQuestion goes straight to finish.
    _nTalkTotalCnt = store && store->xmlSheetContainsAttribute(kSheet, "iindex")
                         ? static_cast<int>(store->getSheetAttributeList(kSheet, "iindex").size())
                         : 0;
}

// Takes a step in the sheet at each enabling, not only at the first.
void Question::onEnable() { checkQuestion(); }

const std::string& Question::cell(const char* column, int row) const {
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    return store ? store->getXmlAttributeIndexItem(kSheet, column, row) : kEmpty;
}

void Question::checkQuestion() {
    if (_nTalkCurIdx >= _nTalkTotalCnt) {
        finish();
        return;
    }
    for (;;) {
        // A row whose "iindex" differs from the running number starts a new block. With the number
        // at 1 in the talk state and a row that says 2, the state turns to answers and the number
        // becomes 2; a later row with 3 turns it back to talk.
        if (cell("iindex", _nTalkCurIdx) != std::to_string(_nStartIidx)) {
            if (_eQuestion == S::QS_TALK) {
                _eQuestion = S::QS_QUETION;
                // Remembered because _nTalkCurIdx moves past the four rows before an answer can be
                // tapped.
                _nAnswerStartIdx = _nTalkCurIdx;
            } else {
                _eQuestion = S::QS_TALK;
            }
            ++_nStartIidx;
        }
        if (_eQuestion == S::QS_QUETION) {
            for (int a = 0; a < 4; ++a)
                setLabel(std::string(kAnswers[a]) + "/QA_Label", cell("sselect", _nTalkCurIdx + a));
            _nTalkCurIdx += 4;
            // Taps on answers are ignored from here until TextFadeIn sets QS_QUETION.
            _eQuestion = S::QS_EFFECT;
            startRoutine("TextFadeIn");
            return;
        }
        if (_eQuestion != S::QS_TALK) return;
        setLabel("QuestionLabel", cell("squestion", _nTalkCurIdx));
        // Moves on first, so that the test below looks at the row after the one shown. A "-1" in
        // "squestion" marks an answer row and sends the loop round again; other text waits for a
        // touch.
        ++_nTalkCurIdx;
        // Answers follow the last talk line without a touch.
        if (_nTalkCurIdx >= _nTalkTotalCnt || cell("squestion", _nTalkCurIdx) != "-1") return;
    }
}

void Question::onClickQuestion() {
    // A touch during answers or fades must not skip rows.
    if (_eQuestion == S::QS_TALK) checkQuestion();
}

void Question::OnClickAnswer(engine::GameObject* go) {
    if (_eQuestion != S::QS_QUETION || !go) return;
    int answer = -1;
    for (int a = 0; a < 4; ++a)
        if (go->name() == kAnswers[a]) answer = a;
    if (answer < 0) return;
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("select");
    // The four rows lie in the order of kAnswers: with answers from row 5, "questionC" is row 7.
    const int row = _nAnswerStartIdx + answer;
    bool rewardOk = false;
    bool scoreOk = false;
    const int reward = toInt(cell("ireward", row), rewardOk);
    const int score = toInt(cell("iscore", row), scoreOk);
    // "ireward" counts from 1 and the array from 0, so 3 with a score of 2 adds 2 to slot 2. The
    // range test keeps the index inside the array. A bad row scores nothing, but the questionnaire
    // goes on.
    if (rewardOk && scoreOk && reward >= 1 && reward <= 4) _arrAttributeScore[static_cast<size_t>(reward - 1)] += score;
    else ELOG_ERROR("content error: sheet {} row {} has no usable \"ireward\"/\"iscore\"; the answer scores nothing", kSheet, row);
    ++_nQuestionCnt;
    if (_lbCount) _lbCount->setText(std::to_string(_nQuestionCnt) + " / 1");
    _objSelected = engine::Ref<engine::GameObject>(go);
    // Set before the routine starts, so a second tap cannot score the same question again.
    _eQuestion = S::QS_EFFECT;
    startRoutine("SelecteFade");
}

// The answers start to appear at 0.5, 0.8, 1.1 and 1.4 seconds, each overlapping the one before,
// and can be tapped at 1.8 seconds, when the last has faded in.
engine::Routine Question::TextFadeIn() {
    for (const char* name : kAnswers)
        if (auto* go = child(name))
            if (auto* w = go->getComponent<engine::ui::Widget>()) w->setAlpha(0);
    co_await engine::wait::seconds(kFadeInDelay);
    for (int a = 0; a < 4; ++a) {
        if (a > 0) co_await engine::wait::seconds(kAnswerGapSeconds);
        if (auto* go = child(kAnswers[a])) engine::ui::TweenAlpha::begin(go, kAnswerFadeSeconds, 1);
    }
    co_await engine::wait::seconds(kAnswerFadeSeconds);
    _eQuestion = S::QS_QUETION;
}

engine::Routine Question::SelecteFade() {
    for (float v : kBlink) {
        // Tested in each round, since the object may have gone during a wait.
        if (_objSelected) engine::ui::TweenAlpha::begin(_objSelected.get(), kBlinkSeconds, v);
        co_await engine::wait::seconds(kBlinkSeconds);
    }
    startRoutine("TextFadeOut");
}

engine::Routine Question::TextFadeOut() {
    for (const char* name : kAnswers)
        if (auto* go = child(name)) engine::ui::TweenAlpha::begin(go, kFadeOutSeconds, 0);
    co_await engine::wait::seconds(kFadeOutSeconds);
    _eQuestion = S::QS_QUETION;
    // Follows the state change with no wait between. A row with a new "iindex" turns the state to
    // talk.
    checkQuestion();
}

void Question::finish() {
    setLabel("QuestionLabel", kLoadingText);
    // checkQuestion comes here each time it is called past the last row. The flag lets the result
    // go out once, while the loading text is set again.
    if (_bEnd) return;
    _bEnd = true;
    const int attribute = bestAttribute(_arrAttributeScore);
    // The message is delivered by name to the scene object, where QuestionScene registers a
    // "Question" method that takes the number from 1 to 4.
    if (auto* scene = engine::GameObject::find("Question Scene")) scene->sendMessage("Question", engine::Value(attribute), true);
    else ELOG_ERROR("content error: no \"Question Scene\" for the questionnaire's result");
}

// Logs a missing child and returns null, so callers test the result and carry on without that
// part.
engine::GameObject* Question::child(const std::string& path) const {
    auto* t = transform()->find(path);
    if (!t) ELOG_ERROR("content error: the questionnaire has no \"{}\"", path);
    return t ? t->gameObject() : nullptr;
}

void Question::setLabel(const std::string& path, const std::string& text) const {
    auto* go = child(path);
    if (auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::Question)
