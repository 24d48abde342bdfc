#pragma once
// The prologue "UI Root/Intro" of the login scene: the lines of sheet "88020001" fade in and out
// one after the other with their voice; the last one rises and the nickname entry shows. A touch
// during a line shows the next one at once.
#include "engine/Component.h"

namespace engine::ui {
class Label;
}

namespace tutorials {

class Intro : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Intro>& t);
    static constexpr const char* kSheet = "88020001";
    static constexpr float kEndHeight = 150;

    void awake() override;
    void onEnable() override;

    void touch();
    void CheckText();

    engine::Ref<engine::ui::Label> _TextLabel;
    int _nTextCnt = 0;
    int _nCurIdx = 0;

private:
    engine::Routine TextFadeIn();
    engine::Routine TextFadeOut();
    engine::Routine EndPrologue();
    engine::GameObject* labelObject() const;
};

}  // namespace tutorials
