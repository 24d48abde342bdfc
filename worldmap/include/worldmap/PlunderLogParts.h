#pragma once
// One row of the defence log, filled from one defence record (a dictionary with "p_key",
// "nickname", "gold", "deposit", "representHero", "plundererHeros", "receiveReward", "isSuccess"
// and "regDate", the attack's time in milliseconds since 1970 UTC): the attacker's icon and name,
// the time in Korean standard time, up to five attacking heroes and the outcome (a collected
// reward, the deposit won, or the defeat with the gold lost).
#include "engine/Component.h"
#include "engine/JsonFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace worldmap {

class PlunderLogParts : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PlunderLogParts>& t);

    static constexpr int kShownHeroes = 5;

    // False (logged) for a record without one of its keys or with a value of the wrong kind.
    bool SetPlunderLogInfo(const engine::Json& record);
    // The row's button: no visible action.
    void onTouch();
    // "M월 D일 H시 m분 " of an attack time, in Korean standard time (UTC+9).
    static std::string timeText(int64_t regDateMillis);

    std::string _strP_Key;
    std::string _strNickname;
    int _nGold = 0;
    int _nDeposit = 0;
    int _nRepresentHero = 0;
    std::vector<int> _narrPlunderheros;
    int _nReceiveReward = 0;
    bool _bSuccess = false;
    std::string _strRegDate;
    int _nIdx = 0;
};

}  // namespace worldmap
