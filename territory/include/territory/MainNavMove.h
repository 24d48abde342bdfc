#pragma once
// A home unit's stroll: it walks on the navigation mesh to a random slot of its area (`key`, an
// area under the home map's "Char Pos"), rests 2 s with "Idle01" at each arrival (closer than
// 0.4), then walks on. Arrival is checked once a second; a unit that has not arrived after five
// checks is sent elsewhere at the sixth. "runStop" stands it still on the tinted selection disc
// "EChoice"; "reRun" walks again on the plain shadow "Shadow".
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

class MainNavMove : public engine::Behaviour {
public:
    static constexpr float kSpeed = 0.35f;
    static constexpr float kRadius = 0.15f;
    static constexpr float kArrival = 0.4f;
    static constexpr double kRest = 2.0;
    static constexpr double kCheck = 1.0;
    static constexpr int kPatience = 4;  // checks without arriving before a new destination

    static void describe(engine::TypeInfo<MainNavMove>& t);

    void onEnable() override;
    void start() override;
    void onDisable() override;

    void reTargetRun();
    void runStop();
    void reRun();

    engine::Vec3 target;
    int reTargetCount = 0;
    std::string key;
    bool bIsStarted = false;

private:
    engine::Routine targetRun();
    void stopAgent();
    void shadowMaterial(const char* name, bool tint);
    engine::Ref<engine::NavMeshAgent> nma_;
    engine::Ref<models::bremto::OvrinChar> ovrinChar_;
};

}  // namespace territory
