#pragma once
// A text box. A click selects it; while selected, typed text (`typeText`, fed by the window or a
// script) is added up to the character limit, "backspace" removes the last character and
// "return" submits. The label shows the value (stars in password mode) or the default text
// when empty. With input disabled it ignores selection and typing; the value stays settable.
#include "engine/Event.h"
#include "engine/ui/Handler.h"
#include "engine/ui/Label.h"

namespace engine::ui {

enum class InputType { Standard, Password };

class InputField : public Behaviour {
public:
    static void describe(TypeInfo<InputField>& t);

    const std::string& value() const { return value_; }
    // Cut to the character limit; calls the change handlers when it changed.
    void setValue(const std::string& v);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int n);
    InputType inputType() const { return inputType_; }
    void setInputType(InputType t);
    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool e);
    bool selected() const { return selected_; }
    void setSelected(bool s);

    void typeText(const std::string& text);
    void submit();

    std::vector<Handler>& onSubmit() { return onSubmit_; }
    std::vector<Handler>& onChange() { return onChange_; }
    Event<const std::string&>& submitted() { return submitted_; }

    void OnClick();
    void awake() override;
    void update() override;

private:
    void show();
    std::string value_;
    std::string defaultText_;
    Ref<Label> label_;
    int characterLimit_ = 0;
    InputType inputType_ = InputType::Standard;
    bool inputEnabled_ = true;
    bool selected_ = false;
    std::vector<Handler> onSubmit_;
    std::vector<Handler> onChange_;
    Event<const std::string&> submitted_;
};

}  // namespace engine::ui
