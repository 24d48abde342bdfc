#pragma once
// The ticker of a chat-style notice panel: while enabled it runs `InvokeTextRepeat` at once and
// every 3 s.
#include "engine/Component.h"

namespace online {

class Notice : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Notice>& t);

    int nIndex = 0;  // never read
    int repeats = 0;  // how many times the ticker ran (tests read it)

    void onEnable() override;
    void onDisable() override;
    // Looks up the panel's name label; changes nothing yet.
    void InvokeTextRepeat();
};

}  // namespace online
