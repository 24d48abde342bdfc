#pragma once
// The home map's filling for the home controller (`shell::MainScene`): the deck's heroes from the
// home unit pool, the lead hero's followers and the deck's towers, placed strictly in that order
// by a timed routine that pauses 0.01 s after each freshly made unit; the add and remove
// operations of the deck editor and the hero window; the hand-back before a scene change.
//
// The map under the controller's object: "Char Pos" holds areas, areas hold slots, a slot at most
// one unit (a slot without children is free). When some area is a hero area ("CPos" with three
// characters more from the fifth on) heroes stand only in hero areas. A unit wanders among the
// slots of its slot's area (`MainNavMove::key`).
#include "shell/MainScene.h"

#include <string>

namespace engine {
class GameObject;
class Routine;
class Transform;
struct Vec3;
}

namespace shell {
class Char;
}

namespace territory {

class DefenceDeckMap;

class HomePlacement : public shell::MainScene::HomeMap {
public:
    static constexpr const char* kCharPos = "Char Pos";
    static constexpr const char* kPlaces = "Arrangement/Arrangement/Pos/My";
    static constexpr const char* kHandHolder =
        "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
        "Bip01 R Forearm/Bip01 R Hand/Weapon R Prop";

    void prepare(shell::MainScene& scene) override;
    void beginPlacement(shell::MainScene& scene) override;
    void unload(shell::MainScene& scene) override;
    void setMoveHeroToManager(shell::MainScene& scene) override;

    // The deck on the running controller's object, none without one.
    static DefenceDeckMap* deck(shell::MainScene& scene);
    // The world position of a uniformly chosen slot of the area (free or not); the origin when
    // the area is missing or has no slot.
    static engine::Vec3 getRandomPos(shell::MainScene& scene, const std::string& key);
    // The first free slot, areas and slots in child order; with `hero` and hero areas present only
    // those are searched. None when every slot is taken.
    static engine::Transform* getCharPosEmpty(engine::Transform* charPos, bool hero);
    // The hero on a free hero slot, wandering, as the deck's place `place`; none (logged, the unit
    // handed back to the pool) when the pool cannot make the model or no hero slot is free.
    static engine::GameObject* CreateHero(shell::MainScene& scene, engine::Transform* charPos, int place,
                                          const shell::Char& hero);
    static void DeleteHero(shell::MainScene& scene, engine::GameObject* unit);
    static void SpawnEquipedFollower(shell::MainScene& scene, int dataIndex);
    static void DespawnUnEquipedFollower(shell::MainScene& scene, const std::string& key);
    static engine::GameObject* CreateFollower(shell::MainScene& scene, engine::Transform* slot,
                                              const std::string& imageIndex);
    static void ActiveUnits(shell::MainScene& scene, bool active);
    // The "iimageindex" of sheet "follower" for the data index; "" without a row.
    static std::string followerImage(int dataIndex);

private:
    static engine::Routine placement(shell::MainScene* scene);
    static void placeTowers(shell::MainScene& scene);
    static void wander(engine::GameObject* unit, engine::Transform* slot);
};

}  // namespace territory
