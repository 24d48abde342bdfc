/*
 * Handles monsters that enter by the clock: takeDue hands over the entries whose time has passed,
 * and bringNextForward makes the earliest ones due without further waiting.
 */
#include "battle/CharUnitTimeGenData.h"

#include <algorithm>
#include <utility>

namespace battle {

CharUnitTimeGenData::CharUnitTimeGenData(int intPos, std::string monName, int monNum, int monGenTime)
    : intPos(intPos), monName(std::move(monName)), monNum(monNum), monGenTime(monGenTime) {}

std::vector<CharUnitTimeGenData> CharUnitTimeGenData::takeDue(std::vector<CharUnitTimeGenData>& pending, double t) {
    std::vector<CharUnitTimeGenData> due;
    std::vector<CharUnitTimeGenData> rest;
    for (auto& entry : pending) {
        // The time must be exceeded: an entry for 30 stays pending at t = 30.0, and one for 0
        // needs t above 0. Both lists keep the original order.
        if (t > static_cast<double>(entry.monGenTime)) due.push_back(std::move(entry));
        else rest.push_back(std::move(entry));
    }
    pending = std::move(rest);
    return due;
}

void CharUnitTimeGenData::bringNextForward(std::vector<CharUnitTimeGenData>& pending) {
    if (pending.empty()) return;
    auto zero = [](const CharUnitTimeGenData& e) { return e.monGenTime == 0; };
    if (std::any_of(pending.begin(), pending.end(), zero)) return;
    int earliest = std::min_element(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
                       return a.monGenTime < b.monGenTime;
                   })->monGenTime;
    // Ties move together: times 20, 20, 45 become 0, 0, 45.
    for (auto& e : pending)
        if (e.monGenTime == earliest) e.monGenTime = 0;
}

}  // namespace battle
