/*
 * Shows the battle's play time counting up from 0. Each enable resets the label and starts
 * countUp, which waits, reads the time from the current battle and passes it to the count-up
 * effect.
 */
#include "battle_hud/ResultTimeLabel.h"

#include "battle/BattleHudLink.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/LanguageMgr.h"

#include <cstdio>

namespace battle_hud {

void ResultTimeLabel::describe(engine::TypeInfo<ResultTimeLabel>& t) {
    t.base<LabelUPEffect>();
    t.method("labelOn", &ResultTimeLabel::labelOn);
    t.routine("countUp", &ResultTimeLabel::countUp);
}

std::string ResultTimeLabel::timeText(const std::string& objectName, int seconds) {
    if (objectName == "time") {
        std::string text = shell::LanguageMgr::_Instance().getInCodeLanguageString(kPlayTimeText);
        const size_t at = text.find("{0}");
        // The 3 is the length of "{0}". The first placeholder is replaced; a text without one is
        // shown unchanged.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
        return text;
    }
    char buffer[32];
    // 3725 seconds gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return buffer;
}

void ResultTimeLabel::labelSet(int seconds) {
    if (auto* l = Label()) l->setText(timeText(gameObject()->name(), seconds));
}

void ResultTimeLabel::onEnable() {
    labelSet(0);
    startRoutine("countUp");
}

engine::Routine ResultTimeLabel::countUp() {
    co_await engine::wait::seconds(2.0);
    const battle::BattleHudLink* hud = battle::BattleHudLink::current();
    // The cast drops the fraction of a second, and without a current battle the count ends at 0.
    labelNumUpEffect(0, hud ? static_cast<int>(hud->curTime()) : 0, 1.6, "labelOn");
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ResultTimeLabel)
