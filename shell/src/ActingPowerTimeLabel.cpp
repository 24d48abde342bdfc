/*
 * Counts down to a hero's next action point. On enabling, the parent object's name gives the
 * hero's list index and the routine `timeLabelSet` starts; each run either rewrites the text and
 * starts itself again or, once the hero has a point, refreshes the screen and hides the label. No
 * points are changed here: `actionPoint` and `newApTimeSecond` are read as
 * `ActionPoints::regenerate` leaves them.
 */
#include "shell/ActingPowerTimeLabel.h"

#include "shell/Lodge.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

#include <cstdio>

namespace shell {

namespace {

// Counted in parents from the label up to the object that handles "leftIconSet"; it must follow
// the depth of the popup's hierarchy.
constexpr int kStagePopupLevels = 5;

// The number after the prefix of a name, or -1 when the name has none.
int numberAfter(const std::string& name, const std::string& prefix) {
    if (!engine::text::startsWith(name, prefix)) return -1;
    const int n = engine::text::toInt(std::string_view(name).substr(prefix.size()), -1);
    return n >= 0 ? n : -1;
}

}  // namespace

void ActingPowerTimeLabel::describe(engine::TypeInfo<ActingPowerTimeLabel>& t) {
    t.base<engine::Behaviour>();
    t.field("isStagePopup", &ActingPowerTimeLabel::isStagePopup);
    t.field("unitIndex", &ActingPowerTimeLabel::unitIndex);
    t.routine("timeLabelSet", &ActingPowerTimeLabel::timeLabelSet);
}

std::string ActingPowerTimeLabel::countdownText(int remaining) {
    // At least two digits after the sign: -5 seconds show as "-05".
    const int rest = remaining % 60;
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%s%02d", rest < 0 ? "-" : "", rest < 0 ? -rest : rest);
    // Division truncates toward zero and the remainder keeps the sign: 125 gives "2 : 05", -65
    // gives "-1 : -05".
    return std::to_string(remaining / 60) + " : " + seconds;
}

engine::ui::Label* ActingPowerTimeLabel::Label() {
    if (!label) label = gameObject()->getComponent<engine::ui::Label>();
    return label.get();
}

bool ActingPowerTimeLabel::readUnitIndex() {
    auto* parent = transform()->parent();
    const std::string parentName = parent ? parent->gameObject()->name() : "";
    const int n = numberAfter(parentName, isStagePopup ? "Icon" : "RoomCharIcon");
    // Stage popup icons count from 0 and lodge icons from 1, so "Icon0" and "RoomCharIcon1" both
    // mean hero 0. "RoomCharIcon0" becomes -1 and is refused below.
    const int index = isStagePopup ? n : n - 1;
    const size_t count = UserData::userInfo ? UserData::userInfo->charList.size() : 0;
    if (n < 0 || index < 0 || static_cast<size_t>(index) >= count) {
        ELOG_ERROR("content error: the countdown \"{}\" under \"{}\" names no hero of the {} heroes", name(),
                   parentName, count);
        return false;
    }
    unitIndex = index;
    return true;
}

void ActingPowerTimeLabel::onEnable() {
    if (!readUnitIndex()) {
        hide();
        return;
    }
    // Started by name so that `onDisable` can stop whichever run is current, including one the
    // routine started itself.
    startRoutine("timeLabelSet");
}

void ActingPowerTimeLabel::onDisable() { stopRoutine("timeLabelSet"); }

void ActingPowerTimeLabel::hide() { gameObject()->setActive(false); }

void ActingPowerTimeLabel::pointReturned() {
    if (isStagePopup) {
        engine::Transform* popup = transform();
        for (int i = 0; i < kStagePopupLevels && popup; ++i) popup = popup->parent();
        // Sent by method name, so the popup must keep a handler called "leftIconSet".
        if (popup) popup->gameObject()->sendMessage("leftIconSet");
    } else if (Lodge* lodge = Lodge::My(); lodge && lodge->gameObject()->activeInHierarchy()) {
        lodge->selectCharIcon(lodge->selectCharIndex, false);
    }
    if (auto* parent = transform()->parent())
        if (auto* potion = parent->find("StaminaPotion")) potion->gameObject()->setActive(false);
    hide();
}

engine::Routine ActingPowerTimeLabel::timeLabelSet() {
    // The conditional yields a temporary, so `heroes` is a copy of the list that the reference
    // keeps alive: one run works on the values of its start, and the next run takes new ones.
    const auto& heroes = UserData::userInfo ? UserData::userInfo->charList : std::vector<Char>{};
    // Checked again on each run, since the list can have changed after `readUnitIndex` accepted
    // the index.
    if (unitIndex < 0 || static_cast<size_t>(unitIndex) >= heroes.size()) {
        ELOG_ERROR("content error: the countdown \"{}\" names hero {} of {}", name(), unitIndex, heroes.size());
        hide();
        co_return;
    }
    const Char& hero = heroes[unitIndex];
    if (hero.actionPoint != 0) {
        pointReturned();
        co_return;
    }
    // `newApTimeSecond` is the time already elapsed in the period, hence the subtraction; an
    // elapsed time beyond the period shows as a negative rest.
    if (auto* l = Label()) l->setText(countdownText(kPeriodSeconds - hero.newApTimeSecond));
    co_await engine::wait::seconds(kStepSeconds);
    startRoutine("timeLabelSet");
}

}  // namespace shell

ENGINE_DESCRIBED(shell::ActingPowerTimeLabel)
