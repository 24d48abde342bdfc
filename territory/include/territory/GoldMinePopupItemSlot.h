#pragma once
// A slot of the miner popup, in the follower grid or among the five bottom slots: the follower it
// shows, or none.
#include "engine/Component.h"

#include <memory>

namespace shell {
class Monster;
}

namespace territory {

class GoldMinePopupItemSlot : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<GoldMinePopupItemSlot>& t);

    const std::shared_ptr<shell::Monster>& MonsterInfo() const { return monsterInfo; }
    void MonsterInfo(std::shared_ptr<shell::Monster> follower) { monsterInfo = std::move(follower); }

    std::shared_ptr<shell::Monster> monsterInfo;
};

}  // namespace territory
