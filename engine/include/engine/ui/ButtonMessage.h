#pragma once
// Sends a method by name to a target (its own object when none) when its object is clicked,
// pressed or released, with the touched object as the argument.
#include "engine/Component.h"

#include <string>

namespace engine::ui {

enum class ButtonTrigger { OnClick, OnPress, OnRelease };

class ButtonMessage : public Behaviour {
public:
    static void describe(TypeInfo<ButtonMessage>& t);

    GameObject* target() const { return target_.get(); }
    void setTarget(GameObject* g);
    const std::string& functionName() const { return functionName_; }
    void setFunctionName(const std::string& f) { functionName_ = f; }
    ButtonTrigger trigger() const { return trigger_; }
    void setTrigger(ButtonTrigger t) { trigger_ = t; }

    void OnClick();
    void OnPress(bool down);

private:
    void send();
    Ref<GameObject> target_;
    std::string functionName_;
    ButtonTrigger trigger_ = ButtonTrigger::OnClick;
    bool includeChildren_ = false;
};

}  // namespace engine::ui
