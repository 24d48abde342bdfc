#pragma once
// What a game model needs of the battle unit on its object: the entry points its clips' events
// reach by direct call. The battle's unit derives from it; the model never sees more of it.
#include "engine/Component.h"

namespace models {

class BattleUnit : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleUnit>& t);

    BattleUnit();
    ~BattleUnit() override;
    // How many battle units exist (in any world, destroyed ones until they are freed): with none,
    // a model's search below its root can be skipped.
    static int liveCount() { return live_; }

    virtual void sendDamage() = 0;
    virtual void rangeSkillObjectFire_Target() = 0;
    virtual void skillEffect() = 0;

private:
    static inline int live_ = 0;
};

}  // namespace models
