#pragma once
// The play-time count-up of the result screen: shown, it reads 0, waits 2 s and counts up to the
// battle's elapsed whole seconds in 1.6 s. On an object named "time" the text is "플레이시간 : {0}초"
// (localised), elsewhere "hh:mm:ss".
#include "battle_hud/LabelUPEffect.h"

#include <string>

namespace battle_hud {

class ResultTimeLabel : public LabelUPEffect {
public:
    static void describe(engine::TypeInfo<ResultTimeLabel>& t);

    static constexpr const char* kPlayTimeText = "플레이시간 : {0}초";

    // The text for `seconds` on an object of that name.
    static std::string timeText(const std::string& objectName, int seconds);

    void onEnable() override;
    void labelSet(int seconds) override;
    // The end of the count-up: nothing more happens.
    void labelOn() {}

private:
    engine::Routine countUp();
};

}  // namespace battle_hud
