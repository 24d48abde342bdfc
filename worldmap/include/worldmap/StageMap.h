#pragma once
// The world map scene's controller, on "WorldMap Root" of "World Map_Re": it shows the world-map
// HUD, plays the map's music and marks every territory button of the realms under "OM_WM_ALL"
// with its name and a lock, the stage mark "S cur/last" of the territory in progress or the
// mission mark "M cur/last" of a finished one. The territory colliders report their touches here;
// an open territory opens the stage panel. `lastStageMap` is where a battle's way back leads.
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shell {
class MorVane;
}  // namespace shell

namespace worldmap {

class StageMap : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<StageMap>& t);

    // The map scene last started.
    static std::string lastStageMap;

    static constexpr const char* kRealms = "OM_WM_ALL";
    static constexpr const char* kMusicPrefix = "Epic_";
    static constexpr const char* kLockName = "Lock_";
    // A finished realm's buttons show every mission done.
    static constexpr int kTerritories = 7;

    // Closes every shared window, shows the HUD and records the scene's name.
    void start() override;
    // The music, then the marks.
    void onEnable() override;
    void onDisable() override;

    // The territory colliders (their parent is named "Collider").
    void touchObject(engine::GameObject* go);
    void pressObject(engine::GameObject* go);
    void releaseObject(engine::GameObject* go);
    // The clouds of "Main Camera" at the screen's left and right edges.
    void cloudPosSet();
    // The same for the map scene under `root` (the raid map's too).
    static void placeClouds(engine::Transform* root);
    // "OnHover" to the button named like the collider `go` in the "ButtonParent" beside its
    // "Collider" group; nothing for another object.
    static void hoverButton(engine::GameObject* go, bool over);

    void KDFilterSet();
    static void MissionButtonSet(engine::Transform* button, int cur, int last);
    static void StageButtonSet(engine::Transform* button, int cur, int last);
    static void ButtonFilterSet(engine::Transform* button);
    static void WorldOnOffSet(engine::Transform* realm, bool on);

    // The music's number 1 to 5 for a random value in [0, 1].
    static int musicNumber(float random);
    // "WM_" + the 1-based realm number in three digits.
    static std::string realmName(int realm);
    // "1201" + the 1-based realm (one digit) + the territory number (three digits).
    static std::string territoryId(int realm, int territory);

private:
    engine::Transform* realmObject(int realm) const;
    static void markOtherRealm(engine::Transform* buttons, int realm, bool finished);
    static void markRealmInProgress(engine::Transform* buttons, int realm, const shell::MorVane* record);
    static void markReached(engine::Transform* button, const shell::MorVane& record, int territory);
    static void nameSet(engine::Transform* button, const std::string& territory);
    static bool notInGame(const std::string& territory);
    static void renameLock(engine::Transform* button);

};

}  // namespace worldmap
