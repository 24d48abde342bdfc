#pragma once
// The stroll shared by the home units (`MainNavMove`) and the defence tutorial's heroes
// (`TutorialDefenceNavMove`): the unit walks ("Walk01") on the navigation mesh to a destination
// its owner picks, checks once a second, rests 2 s ("Idle01") at an arrival closer than 0.4 and
// walks on; a unit that has not arrived after five checks is sent elsewhere at the sixth.
// "runStop" stands it still on the tinted selection disc "EChoice"; "reRun" walks again on the
// plain shadow "Shadow". Only where the destinations come from differs between the two.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class NavMeshAgent;
}

namespace models::bremto {
class OvrinChar;
}

namespace territory {

class NavWander : public engine::Behaviour {
public:
    static constexpr float kSpeed = 0.35f;
    static constexpr float kRadius = 0.15f;
    static constexpr float kArrival = 0.4f;
    static constexpr double kRest = 2.0;
    static constexpr double kCheck = 1.0;
    static constexpr int kPatience = 4;  // checks without arriving before a new destination
    static constexpr const char* kLoop = "targetRun";

    static void describe(engine::TypeInfo<NavWander>& t);

    // A new destination: the agent walks there with "Walk01" and the checks count from 0. Nothing
    // without an agent, while the unit is inactive or when there is nothing to pick.
    void reTargetRun();
    // Pauses: the loop and the agent stop, "Idle01", the shadow on "EChoice" tinted (160, 90, 50).
    void runStop();
    // Resumes: a new destination, the loop again, the plain shadow.
    void reRun();

    engine::Vec3 target;
    int reTargetCount = 0;
    std::string key;  // the area to stroll in

protected:
    // The next destination, false when there is none to pick.
    virtual bool pickDestination(engine::Vec3& out) = 0;
    // The unit's agent, slowed to the stroll (once; kept until `forget`).
    void takeAgent();
    void startLoop();
    void stopLoop() { stopRoutine(kLoop); }
    // Drops the agent and the model component; both are looked up again when next needed.
    void forget();
    // The cached model component (looked up on first use).
    models::bremto::OvrinChar* OvrinChar();

private:
    engine::Routine targetRun();
    void stopAgent();
    void shadowMaterial(const char* name, bool tint);
    engine::Ref<engine::NavMeshAgent> nma_;
    engine::Ref<models::bremto::OvrinChar> ovrinChar_;
};

}  // namespace territory
