#pragma once
// What a hero placed as a cut-scene actor shows, whichever script placed it: its shown id as its
// name, its parent and place, none of the battle parts, a mover keyed by that id that reports its
// arrival or stays silent, the weapon under the right hand, registered calm and playing the calm
// idle. Used by the cut-scene tests of the 2D and 3D bases and of the opening story.
#include "support/ActorClips.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace tests {

struct PlacedHero {
    std::string id;                  // the shown id, the copy's name and its mover's key
    engine::Transform* parent = nullptr;
    engine::Vec3 position;           // local, under `parent`
    std::string weapon;              // the weapon template under the right hand
    bool reports = false;            // the mover's arrival report (`_bEndMove`)
};

inline void expectPlacedHero(engine::Transform* hero, const PlacedHero& want) {
    ASSERT_NE(hero, nullptr) << want.id;
    SCOPED_TRACE(want.id);
    engine::GameObject* g = hero->gameObject();
    EXPECT_EQ(g->name(), want.id);
    EXPECT_EQ(hero->parent(), want.parent);
    EXPECT_LT((hero->localPosition() - want.position).magnitude(), 1e-4);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->getComponent("CharBattle"), nullptr);
    EXPECT_EQ(g->getComponent("StateMachineBehaviour"), nullptr);
    auto* mover = g->getComponent<::cutscenes::Dir_NavMove>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->_strKey, want.id);
    EXPECT_TRUE(mover->_bCharacter);
    EXPECT_EQ(mover->_bEndMove, want.reports);
    EXPECT_NE(hero->find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
                         "Bip01 R Forearm/Bip01 R Hand/Weapon R Prop/" + want.weapon + "(Clone)"),
              nullptr)
        << want.weapon;
    EXPECT_EQ(::cutscenes::Dir_Mgr::_Instance().GetCharDicIdleState(want.id), "Idle03");
    EXPECT_EQ(tests::cutscenes::heroPlaying(g), "08") << "the calm idle";
}

}  // namespace tests
