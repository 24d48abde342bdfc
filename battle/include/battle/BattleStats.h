#pragma once
// The stats block every buffable participant holds (the ordinary unit and the boss alike): base
// stats, the end stats the buffs make of them, HP, and the flags the buffs set.

namespace battle {

struct BattleStats {
    int att = 0;
    int mag = 0;
    int def = 0;
    int mdef = 0;
    float attspeed = 0;
    float dodge = 0;
    float cri = 0;
    float res = 0;

    int endAtt = 0;
    int endMag = 0;
    int endDef = 0;
    int endMdef = 0;
    float endAttSpeed = 0;
    float endDodge = 0;
    float endCri = 0;
    float endRes = 0;

    int hp = 0;     // maximum HP
    int curHp = 0;  // current HP

    bool isStun = false;         // a stun is stored: the unit's graph is paused
    bool isDefAttState = false;  // its attacks ignore defence
    float pdieAtt = 0;           // instant-kill chance of its hits
};

}  // namespace battle
