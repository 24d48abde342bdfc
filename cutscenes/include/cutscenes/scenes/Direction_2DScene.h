#pragma once
// A 2D story scene played from its plan (`Scene2DPlan`): the set-up of its actors, the actions of
// its rows, the camera move one row waits for and the end at once of the last row. The scripts of
// the 2D family derive from it and name their plan by number; those with more of their own
// override the hooks and call back into it.
#include "cutscenes/Direction_2DBase.h"
#include "cutscenes/scenes/Scene2DPlan.h"

namespace cutscenes {

class Direction_2DScene : public Direction_2DBase {
public:
    static void describe(engine::TypeInfo<Direction_2DScene>& t);

    void start() override;
    void CharBehaviour() override;
    void BeforeBubble() override;
    float DirCameraAni() override;
    bool DirEndBehaviour() override;

    // The scene's number: its plan is that of "D_880200" + the number; 0 names none.
    virtual int sceneNumber() const { return 0; }

protected:
    const Scene2DPlan* plan() const;
    // The monsters' spawn; the base's `AddNpc` with "Idle01".
    virtual void spawnMonsters() { AddNpc("Idle01"); }
    // After the heroes' first pose and the monsters' spawn, before the start.
    virtual void afterSetUp() {}
    // Right after `Init()`.
    virtual void afterInit() {}
    // The beginning, once the actors stand: `StartDirection()`.
    virtual void beginDirection() { StartDirection(); }
    void perform(const Act2D& act);
    engine::GameObject* actor(Actor2D who) const;
    // The row's step ends the scene: no bubble, the end fade at once.
    void endAtOnce();
    // Every hero shown or hidden.
    void showHeroes(bool shown);
    // A linear tween of the object's local position to `to` over `seconds` (Skip leaves it running).
    static void moveLocalLinear(engine::GameObject* object, engine::Vec3 to, float seconds);
    // The filter sprite "UI Root/Filter" in grey `grey` (0 black, 1 white), its alpha kept.
    void setFilterColour(float grey);

private:
    void performRow(Row2D::When when);
};

}  // namespace cutscenes
