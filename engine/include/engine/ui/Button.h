#pragma once
// A clickable control: on "OnClick" it calls its click handlers (with the touched object as the
// argument) and its `clicked` listeners. A disabled button ignores clicks and shows its disabled
// colour on the widget of its object.
#include "engine/Event.h"
#include "engine/ui/Handler.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine::ui {

class Button : public Behaviour {
public:
    static void describe(TypeInfo<Button>& t);

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool e);

    std::vector<Handler>& onClick() { return onClick_; }
    // Replaces, adds or removes a click handler at run time.
    void setTarget(GameObject* target, const std::string& method) { setHandler(onClick_, target, method); }
    void addTarget(GameObject* target, const std::string& method) { addHandler(onClick_, target, method); }
    bool removeTarget(GameObject* target, const std::string& method) { return removeHandler(onClick_, target, method); }
    Event<Button&>& clicked() { return clicked_; }

    // The button whose click handlers are running; none otherwise.
    static Button* current();

    // From the UI camera.
    void OnClick();
    void OnPress(bool down);
    bool pressed() const { return pressed_; }

    void start() override;

private:
    void applyColor();
    std::vector<Handler> onClick_;
    bool isEnabled_ = true;
    Color defaultColor_ = Color::white();
    Color pressedColor_{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor_{0.5f, 0.5f, 0.5f, 1};
    bool tintWidget_ = false;  // colour the object's widget by state
    bool pressed_ = false;
    Event<Button&> clicked_;
};

}  // namespace engine::ui
