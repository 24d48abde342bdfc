/*
 * Holds an editable text and mirrors it to a label. Typing and backspace go through setValue(),
 * which cuts the text to the limit and calls the change handlers only if the result differs. The
 * return key ends the selection and submits. Keys count only while the field is both selected and
 * enabled.
 */
#include "engine/ui/InputField.h"

#include "engine/World.h"
#include "engine/Describe.h"

namespace engine::ui {

void InputField::describe(TypeInfo<InputField>& t) {
    t.base<Behaviour>();
    t.field("value", &InputField::value_);
    t.field("defaultText", &InputField::defaultText_);
    t.field("label", &InputField::label_);
    t.field("characterLimit", &InputField::characterLimit_);
    t.field("inputType", &InputField::inputType_);
    t.field("inputEnabled", &InputField::inputEnabled_);
    t.field("onSubmit", &InputField::onSubmit_);
    t.field("onChange", &InputField::onChange_);
    t.method("OnClick", &InputField::OnClick);
}

void InputField::awake() {
    if (!label_) label_ = Ref<Label>(gameObject()->getComponentInChildren<Label>(true));
    setValue(value_);
    show();
}

void InputField::setValue(const std::string& v) {
    // The limit counts decoded characters and not bytes, so a cut cannot split a UTF-8 sequence.
    std::u32string chars = utf8::decode(v);
    if (characterLimit_ > 0 && chars.size() > static_cast<size_t>(characterLimit_))
        chars.resize(static_cast<size_t>(characterLimit_));
    std::string cut = utf8::encode(chars);
    if (cut == value_) {
        show();
        return;
    }
    // Stored and shown before the handlers run, so they find the new text in place.
    value_ = cut;
    show();
    callAll(onChange_, Value(value_));
}

void InputField::setCharacterLimit(int n) {
    // Zero means no limit. Running setValue() again cuts a text that is now too long.
    characterLimit_ = n < 0 ? 0 : n;
    setValue(value_);
}

void InputField::setInputType(InputType t) {
    inputType_ = t;
    show();
}

void InputField::setInputEnabled(bool e) {
    inputEnabled_ = e;
    if (!e) selected_ = false;
}

void InputField::setSelected(bool s) { selected_ = s && inputEnabled_; }

void InputField::typeText(const std::string& text) {
    if (!selected_ || !inputEnabled_) return;
    setValue(value_ + text);
}

void InputField::submit() {
    Ref<InputField> self(this);
    // The copy and the reference are taken first because a handler may change the value or destroy
    // this field; the event then still gets the submitted text, or is skipped.
    std::string v = value_;
    callAll(onSubmit_, Value(v));
    if (self) submitted_.invoke(v);
}

void InputField::OnClick() {
    if (inputEnabled_ && isActiveAndEnabled()) selected_ = true;
}

void InputField::update() {
    if (!selected_ || !inputEnabled_) return;
    const Input& in = world().input();
    if (!in.typedText().empty()) typeText(in.typedText());
    if (in.keyDown("backspace") && !value_.empty()) {
        std::u32string chars = utf8::decode(value_);
        chars.pop_back();
        setValue(utf8::encode(chars));
    }
    if (in.keyDown("return")) {
        // Cleared before submit(), so a submit handler can select the field again.
        selected_ = false;
        submit();
    }
}

void InputField::show() {
    Label* l = label_.get();
    if (!l) return;
    if (value_.empty()) l->setText(selected_ ? std::string() : defaultText_);
    else if (inputType_ == InputType::Password) l->setText(std::string(utf8::length(value_), '*'));
    else l->setText(value_);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::InputField)
