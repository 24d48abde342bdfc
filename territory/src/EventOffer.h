#pragma once
// The hub's timed event draw: the scan that puts the first open "gachaticket" row not drawn yet on
// offer with its box sprite, the countdown to its close, and the draw's reply with its box
// sequence and prize. The offer's state lives in the hub's fields.
#include "engine/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace territory {

class MainUI;

class EventOffer {
public:
    static void scan(MainUI& hub);
    static void countdown(MainUI& hub);
    // Remaining milliseconds as "hh:mm" (at least two digits each), written into `out`.
    static void countdownText(std::string& out, int64_t remainingMillis);
    // Whether an entry of the draw history equals the event index as a whole number.
    static bool drawn(std::string_view index, const std::vector<std::string>& history);
    static void reply(MainUI& hub, const std::string& text);
    static engine::Routine boxSequence(MainUI& hub);
    static void closeBox(MainUI& hub);

private:
    static void offer(MainUI& hub, int64_t close, int64_t now);
    static void showPrize(const MainUI& hub);
};

}  // namespace territory
