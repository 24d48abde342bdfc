#pragma once
// A ranged hit point on the boss model (each child of its "DP"): plain, critical and magic hits
// reach the boss two levels up as one plain "getDamage" of the same amount.
#include "engine/Component.h"

namespace battle {

class BossDamagePoint : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BossDamagePoint>& t);

    void getDamage(int d) { toBoss(d); }
    void getDamageCri(int d) { toBoss(d); }
    void getMagicAttDamage(int d) { toBoss(d); }
    void getMagicAttDamageCri(int d) { toBoss(d); }

private:
    void toBoss(int amount);
};

}  // namespace battle
