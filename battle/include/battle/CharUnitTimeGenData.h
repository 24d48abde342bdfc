#pragma once
// One pending enemy wave of a round: the slot, its entry code, the extra members besides the
// leader and the release time in whole seconds of the round's battle clock (0: due at the next
// check). The stage controller keeps them in slot order; the rules over that list are here.
#include <string>
#include <vector>

namespace battle {

class CharUnitTimeGenData {
public:
    CharUnitTimeGenData(int intPos, std::string monName, int monNum, int monGenTime);

    int IntPos() const { return intPos; }
    const std::string& MonName() const { return monName; }
    int MonNum() const { return monNum; }
    int MonGenTime() const { return monGenTime; }
    void setMonGenTime(int t) { monGenTime = t; }

    // Takes out of `pending`, in list order, every entry whose time the clock t has passed
    // (strictly: an entry of time 5 stays at t = 5.0).
    static std::vector<CharUnitTimeGenData> takeDue(std::vector<CharUnitTimeGenData>& pending, double t);
    // Brings the earliest wave forward: every entry of the smallest time becomes 0, unless one
    // is 0 already. An empty list stays as it is.
    static void bringNextForward(std::vector<CharUnitTimeGenData>& pending);

private:
    int intPos;
    std::string monName;
    int monNum;
    int monGenTime;
};

}  // namespace battle
