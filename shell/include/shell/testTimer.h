#pragma once
// An elapsed-time label: from its start it adds each frame's time and shows it as "0000.00" (at
// least four integer digits, two decimals).
#include "engine/Component.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace shell {

class testTimer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<testTimer>& t);
    static std::string elapsedText(float seconds);
    void start() override;

    float f = 0;
    engine::Ref<engine::ui::Label> label;

private:
    engine::Routine timer();
};

}  // namespace shell
