// World facilities: navigation agents walking and physics overlap queries, per frame.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "engine/nav/Module.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Module.h"
#include "engine/physics/Physics.h"

#include "AllocCounter.h"
#include "RatioReporter.h"
#include "engine/Log.h"
#include "engine/Describe.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Each unit looks for targets around itself once a frame, as battle units do.
class Seeker : public Behaviour {
public:
    size_t seen = 0;
    void update() override { seen += Physics::overlapSphere(transform()->position(), 3.0f).size(); }
};

// A battle-sized field: 200 units with sphere colliders walking across a plane, each
// querying once a frame; the walk restarts when they arrive.
void BM_AgentsAndOverlapQueries(benchmark::State& st) {
    log::init("", false);
    TestLoop loop;
    auto* ground = loop.create("Ground");
    ground->addComponent<NavArea>()->size = {200, 200};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        auto* g = loop.create("Unit");
        float x = static_cast<float>(i % 20) * 4 - 40, z = static_cast<float>(i / 20) * 4 - 20;
        g->transform()->setPosition({x, 0, z});
        g->addComponent<SphereCollider>()->setRadius(0.5f);
        g->addComponent<Seeker>();
        auto* a = g->addComponent<NavMeshAgent>();
        a->speed = 3;
        agents.push_back(a);
    }
    loop.step(2);
    int frame = 0;
    long before = bench::allocationCount();
    for (auto _ : st) {
        if (frame++ % 600 == 0)
            for (size_t i = 0; i < agents.size(); ++i) {
                Vec3 p = agents[i]->transform()->position();
                agents[i]->setDestination({-p.x, 0, p.z + (i % 2 ? 30.0f : -30.0f)});
            }
        loop.step();
    }
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
}
BENCHMARK(BM_AgentsAndOverlapQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void registerModules() {
    engine::registerCore();
    engine::registerNavigation();
    engine::registerPhysics();
}
}  // namespace

// No baselines here; the report carries the load average.
int main(int argc, char** argv) { return bench::RatioReporter::runMain(argc, argv, {}, registerModules); }
