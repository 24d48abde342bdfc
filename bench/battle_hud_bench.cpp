// Battle HUD: the world HP bars and the floating numbers of a busy round, without drawing.
//
// BM_BarsAndLabelsFrame: one frame with 40 units walking in circles, each with its HP bar
// following it and hit every 0.3 s (a "gageView", so the flash and the trail run), and 100
// floating labels in flight: a label that went back to the pool is taken again at once with a
// new "damageMessage". Reported: allocations per frame and the copies the pool made after the
// warm-up (none expected: bars and labels are reused).
// BM_UnitsOnlyFrame (its baseline): the same frame with the same 40 walking units and no bar or
// label.
#include "battle/DamageMessage.h"
#include "battle_hud/BattleUIParent.h"
#include "battle_hud/DamageLabel.h"
#include "battle_hud/HpBar.h"
#include "battle_hud/Module.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "AllocCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kUnits = 40, kLabels = 100;
constexpr double kFrame = 1.0 / 60, kHitEvery = 0.3;

struct Round {
    engine::TestLoop loop;
    engine::pool::Pool* pool = nullptr;
    engine::Transform* parent = nullptr;
    std::vector<engine::Transform*> units;
    std::vector<battle_hud::HpBar*> bars;
    std::vector<double> nextHit;
    std::vector<engine::Transform*> flight = std::vector<engine::Transform*>(kLabels, nullptr);
    double now = 0;

    explicit Round(bool withHud) {
        engine::log::init("", false);
        engine::World& w = loop.world();
        w.tags().setLayerName(8, "UILayer");
        w.tags().addTag("Enumy");
        engine::GameObject* scene = loop.create("GameScene");
        engine::GameObject* root = loop.create("UI Root", scene->transform());
        engine::GameObject* p = loop.create("BattleUIParent", root->transform());
        p->addComponent<battle_hud::BattleUIParent>();
        parent = p->transform();
        engine::GameObject* holder = loop.create("PoolManager");
        pool = holder->addComponent<engine::pool::Pool>();
        pool->setPoolName("PoolManager");
        engine::GameObject* templates = loop.create("Templates", holder->transform());
        templates->setActive(false);
        makeTemplates(templates);
        engine::GameObject* side = loop.create("Enemies");
        side->setTag("Enumy");
        for (int i = 0; i < kUnits; ++i) {
            units.push_back(loop.create("Unit", side->transform())->transform());
            nextHit.push_back(kHitEvery * i / kUnits);
            if (!withHud) continue;
            engine::Transform* bar = pool->spawn("unitHpGage", parent);
            bar->gameObject()->sendMessage("setTargetTra", engine::Value(static_cast<engine::Object*>(units.back())));
            bars.push_back(bar->gameObject()->getComponent<battle_hud::HpBar>());
        }
        loop.step();
    }
    void makeTemplates(engine::GameObject* templates) {
        engine::GameObject* label = loop.create("DamageLabel", templates->transform());
        label->addComponent<battle_hud::DamageLabel>();
        loop.create("Label", label->transform())->addComponent<engine::ui::Label>();
        pool->addTemplate(label);
        engine::GameObject* bar = loop.create("unitHpGage", templates->transform());
        auto* hp = bar->addComponent<battle_hud::HpBar>();
        for (auto* slot : {&hp->gage, &hp->gageB, &hp->light, &hp->back}) {
            auto* s = loop.create("Sprite", bar->transform())->addComponent<engine::ui::Sprite>();
            s->setType(engine::ui::SpriteType::Filled);
            *slot = engine::Ref<engine::ui::Sprite>(s);
        }
        pool->addTemplate(bar);
    }
    // Walks the units, hits the due ones, refills the labels in flight and steps one frame.
    void frame(bool withHud) {
        now += kFrame;
        for (int i = 0; i < kUnits; ++i) {
            double a = now + i;
            units[size_t(i)]->setPosition({float(10 * std::cos(a)), 0, float(10 * std::sin(a))});
            if (!withHud || now < nextHit[size_t(i)]) continue;
            nextHit[size_t(i)] += kHitEvery;
            float share = float(std::fmod(now * 0.1 + i * 0.01, 1.0));
            bars[size_t(i)]->gameObject()->sendMessage("gageView", engine::Value(share));
        }
        if (withHud) refillLabels();
        loop.stepSeconds(kFrame);
    }
    // Each slot holds a label in flight; one that went back is replaced by a fresh message.
    void refillLabels() {
        for (size_t k = 0; k < flight.size(); ++k) {
            if (flight[k] && pool->isSpawned(flight[k])) continue;
            flight[k] = pool->spawn("DamageLabel");
            if (!flight[k]) continue;
            battle::DamageMessage m{100 + int(k), units[k % kUnits]->position(), true, 0.9f + 0.01f * float(k % 20)};
            flight[k]->gameObject()->sendMessage("damageMessage", engine::Value::ofStruct(m));
        }
    }
    int inFlight() const {
        int n = 0;
        for (engine::Transform* t : flight) n += t && pool->isSpawned(t);
        return n;
    }
    size_t objects() { return loop.world().findObjectsOfType<engine::Transform>(true).size(); }
};

void run(benchmark::State& st, bool withHud) {
    Round round(withHud);
    for (int i = 0; i < 180; ++i) round.frame(withHud);  // warm-up: every label taken and returned once
    size_t objectsBefore = round.objects();
    long before = bench::allocationCount();
    for (auto _ : st) round.frame(withHud);
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["new_copies"] = double(round.objects()) - double(objectsBefore);
    if (withHud) st.counters["labels_in_flight"] = round.inFlight();
}

void BM_BarsAndLabelsFrame(benchmark::State& st) { run(st, true); }
void BM_UnitsOnlyFrame(benchmark::State& st) { run(st, false); }
BENCHMARK(BM_BarsAndLabelsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitsOnlyFrame)->Unit(benchmark::kMicrosecond);

void registerModules() { battle_hud::registerTypes(); }

}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(argc, argv, {{"BM_BarsAndLabelsFrame", "BM_UnitsOnlyFrame"}},
                                         registerModules);
}
