#pragma once
// The component of the pooled floating label "PublicLabel": it shows its text on the child
// "Label" above every other widget, drifts to a point while fading out (quadratic ease-out), and
// on "despawn" stops its tweens, restores alpha 1, hides the text and goes back to the shared pool.
#include "engine/Component.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace shell {

class PublicLabeMovelInfo;

class PublicUILabel : public engine::Behaviour {
public:
    static constexpr int kDepth = 100000;

    static void describe(engine::TypeInfo<PublicUILabel>& t);

    void setLabelText(std::string text);
    void move(const PublicLabeMovelInfo& info);
    void labelAlphaSet(float alpha);
    void despawn();
    // The label widget of the child "Label", looked up on first use (a logged content error when
    // missing).
    engine::ui::Label* Label();

private:
    engine::Ref<engine::ui::Label> label;
};

}  // namespace shell
