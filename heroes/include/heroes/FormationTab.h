#pragma once
// The hero window's formation page "5_BPosition", so far its strengthen button: a press asks in
// the shared yes/no dialog whether to strengthen the formation. The strengthening itself is not
// built yet: both answers only close the dialog.
#include "engine/Component.h"

namespace heroes {

class FormationTab : public engine::Behaviour {
public:
    static constexpr const char* kQuestion = "진형을 강화하시겠습니까?";

    static void describe(engine::TypeInfo<FormationTab>& t);

    void strengthenTouch();
};

}  // namespace heroes
