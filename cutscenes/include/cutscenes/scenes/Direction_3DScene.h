#pragma once
// A 3D story scene played from its plan (`Scene3DPlan`): the set-up of its actors, the actions of
// its rows, its bubble heights, and the last row that ends the scene at once. The scripts of the
// 3D family derive from it and name their plan by number; those with more of their own override
// the hooks and call back into it.
#include "cutscenes/Direction_3DBase.h"
#include "cutscenes/scenes/Scene3DPlan.h"

namespace cutscenes {

class Direction_3DScene : public Direction_3DBase {
public:
    static void describe(engine::TypeInfo<Direction_3DScene>& t);

    void start() override;
    void CharBehaviour() override;
    bool DirEndBehaviour() override;

    // The scene's number: its plan is that of "D_880200" + the number; 0 names none.
    virtual int sceneNumber() const { return 0; }

protected:
    const Scene3DPlan* plan() const;
    // After the monsters' set-up, before the start.
    virtual void afterSetUp() {}
    void perform(const Act3D& act);
    // Plays a clip on the actor's character model, else the asset hub's clip on its own animation;
    // `queued` (when given) follows.
    void playOn(engine::GameObject* actor, const std::string& clip, const char* queued, bool own);
    // The row's step stops, so its bubble never opens, and the end starts.
    void endAtOnce();

private:
    void performOn(const Act3D& act, engine::GameObject* who);
    void setBubbleHeight();
};

}  // namespace cutscenes
