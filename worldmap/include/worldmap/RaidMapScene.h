#pragma once
// The raid map "RaidMap": the world-map HUD without its "right" arrow, the map's music, and the
// raid entrances, of which only "1" opens (the raid room); any other answers
// "입장하실 수 없습니다.".
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace worldmap {

class RaidMapScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RaidMapScene>& t);

    static constexpr const char* kRoomScene = "Raid Room";

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void touchObject(engine::GameObject* go);
    void pressObject(engine::GameObject* go);
    void releaseObject(engine::GameObject* go);
    void cloudPosSet();
};

}  // namespace worldmap
