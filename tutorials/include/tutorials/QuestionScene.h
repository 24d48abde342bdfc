#pragma once
// The root of "Question Scene": by the intro step it opens the terms panel (90000) or the
// questionnaire (110000), else it leaves the collider screen, whose first touch records the step.
// It asks the local server for the follower the questionnaire chose and ends the step.
#include "engine/Component.h"

#include <string>

namespace tutorials {

class QuestionScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<QuestionScene>& t);

    void awake() override;
    void start() override;

    void changeState();
    void OnTouch();
    // Asks for the follower of attribute `nSelectIdx` (1 to 4), adds it behind the last slot and
    // ends the step.
    void Question(int nSelectIdx);
    void EndQuestion();

    bool _bEnd = false;
    int _eTS_State = 90000;

private:
    void setActive(const char* path, bool on) const;
    static void addReward(const std::string& reply);
};

}  // namespace tutorials
