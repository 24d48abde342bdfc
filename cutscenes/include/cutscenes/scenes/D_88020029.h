#pragma once
// The narration scene "D_88020029": the narration of "D_88020028" over three labels used in
// turn ("UI Root/Narration_1" to "_3", row i on label (i mod 3) + 1) with a longer hold; a tap
// hides the text it cuts off at once.
#include "cutscenes/scenes/D_88020028.h"

#include <array>

namespace cutscenes {

class D_88020029 : public D_88020028 {
public:
    static void describe(engine::TypeInfo<D_88020029>& t);

    static constexpr double kLongHoldSeconds = 4.5;

    std::array<engine::Ref<engine::ui::Label>, 3> _arrTextLabel;

    void onDestroy() override;

protected:
    void takeLabels() override;
    engine::ui::Label* labelFor(int row) override;
    double holdSeconds() const override { return kLongHoldSeconds; }
    void cutText(engine::ui::Label* label) override;
};

}  // namespace cutscenes
