// Battle HUD: the world HP bars and the floating numbers of a busy round, without drawing.
//
// BM_BarsAndLabelsFrame: one frame with 40 units walking in circles, each with its HP bar
// following it and hit every 0.3 s (a "gageView", so the flash and the trail run), and 100
// floating labels in flight: a label that went back to the pool is taken again at once with a
// new "damageMessage". Reported: allocations per frame and the copies the pool made after the
// warm-up (none expected: bars and labels are reused).
// BM_HandWrittenHudFrame (its baseline): the same frame with the same 40 walking units, and the
// same bars and labels written by hand over plain arrays: the same schedules (show delay, flash,
// trail, fade-out at 0), the same eased rise, fade and shrink of each label, the same texts, on
// the same clock; checked against the HUD value for value before it is timed.
// BM_UnitsOnlyFrame: the same frame with the units alone, no bar or label (what the world costs).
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
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "AllocCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kUnits = 40, kLabels = 100;
constexpr double kFrame = 1.0 / 60, kHitEvery = 0.3;
// Waits compare times with this slack, as the engine's timed waits do.
constexpr double kEps = 1e-9;

using battle_hud::DamageLabel;
using battle_hud::HpBar;
using engine::Vec3;

// The bars and labels of the HUD written by hand: plain structs, one pass a frame, no objects,
// messages, routines, tweens or pool. Hits and new labels come in before the frame (as the
// HUD's messages do), advance() runs after the frame's clock step, in the HUD's order: bars
// follow their units (update), then their timed steps (routines), then the labels (tweens).
class HandWrittenHud {
public:
    struct Bar {
        Vec3 position;
        float scale = 1, gage = 1, gageB = 1, gageAlpha = 1, lightAlpha = 0, backAlpha = 1, curHp = 1;
        const char* front = nullptr;
        const char* trail = nullptr;
        double showAt = 0;      // the show delay's end; none once shown
        bool showing = true;
        int flash = 0;          // the next flash step (1 to 3), 0: no flash running
        double flashAt = 0;
        int trailStep = -1;     // the next trail step, -1: none
        double trailAt = 0;
    };
    struct Label {
        bool live = false;
        double until = 0;       // back to the pool at this time
        std::string text;
        engine::Color top;
        Vec3 from, to, position;
        float scaleFrom = 1, scale = 1, alpha = 1;
        float rise = 0, fade = 0, shrink = 0;  // shares of each eased change done
        bool shrinks = false;
    };
    std::vector<Bar> bars;
    std::vector<Label> labels = std::vector<Label>(kLabels);

    void addBar(Vec3 unit, double now) {
        Bar b;
        b.front = HpBar::spriteNames(false, true).first;  // the units are enemies
        b.trail = HpBar::spriteNames(false, true).second;
        b.position = unit;
        b.showAt = now + HpBar::kShowDelay;
        bars.push_back(b);
    }
    void hit(size_t i, float share, double now) {
        Bar& b = bars[i];
        auto names = HpBar::spriteNames(false, true);
        b.front = names.first;
        b.trail = names.second;
        if (b.flash == 0) {
            b.gageAlpha = 1;
            b.backAlpha = 1;
            b.scale = 1.2f;
            b.lightAlpha = 0.7f;
            b.flash = 1;
            b.flashAt = now + HpBar::kFlashStep;
        }
        b.trailStep = 0;
        b.trailAt = now + HpBar::kTrailStep;
        b.curHp = share;
    }
    bool labelLive(size_t k) const { return labels[k].live; }
    void showNumber(size_t k, int damage, bool enemy, float factor, Vec3 at, double now) {
        Label& l = labels[k];
        l.live = true;
        l.until = now + DamageLabel::kLife;
        l.text = std::to_string(damage);
        l.top = enemy ? DamageLabel::kEnemyTop : DamageLabel::kOwnTop;
        l.alpha = 1;
        l.shrinks = DamageLabel::readsAsInteger(l.text);
        l.scaleFrom = l.scale = l.shrinks ? DamageLabel::kNumberScale * DamageLabel::sizeFactor(factor) : DamageLabel::kTextScale;
        l.from = l.position = at;
        l.to = at + Vec3{0, DamageLabel::kRise, 0};
        l.rise = l.fade = l.shrink = 0;
    }
    void advance(const std::vector<engine::Transform*>& units, double now, double dt) {
        for (size_t i = 0; i < bars.size(); ++i) bars[i].position = units[i]->position();
        for (Bar& b : bars) stepBar(b, now);
        for (Label& l : labels)
            if (l.live && now + kEps >= l.until) l.live = false;
        for (Label& l : labels)
            if (l.live) stepLabel(l, dt);
    }

private:
    static void stepBar(Bar& b, double now) {
        if (b.showing && now + kEps >= b.showAt) {
            b.showing = false;
            b.lightAlpha = b.backAlpha = 0;
            b.gageAlpha = 1;
        }
        if (b.flash > 0 && now + kEps >= b.flashAt) stepFlash(b, now);
        if (b.trailStep >= 0 && now + kEps >= b.trailAt) stepTrail(b, now);
    }
    static void stepFlash(Bar& b, double now) {
        static constexpr float kLight[] = {0.5f, 0.3f, 0};
        if (b.flash == 1) b.scale = 1;
        b.lightAlpha = kLight[b.flash - 1];
        b.flash = b.flash == 3 ? 0 : b.flash + 1;
        b.flashAt = now + HpBar::kFlashStep;
    }
    // 0: the front fill; 1 to 3: the trail halves the gap; 4: it catches up; at 0 the bar
    // waits, then fades out (5 to 7).
    static void stepTrail(Bar& b, double now) {
        const int s = b.trailStep++;
        double wait = HpBar::kTrailStep;
        if (s == 0) {
            b.gage = engine::clamp01(b.curHp);
        } else if (s <= 3) {
            b.gageB = engine::clamp01(b.curHp + (b.gageB - b.curHp) * 0.5f);
        } else if (s == 4) {
            b.gageB = engine::clamp01(b.curHp);
            if (b.curHp > 0) b.trailStep = -1;
            wait = HpBar::kDeathWait;
        } else {
            static constexpr float kFade[] = {0.7f, 0.4f, 0};
            b.gageAlpha = b.backAlpha = kFade[s - 5];
            if (s == 7) b.trailStep = -1;
        }
        b.trailAt = now + wait;
    }
    // The engine's eased change: shares add up frame by frame; the last one lands exactly.
    static float eased(float& done, double dt, double time, engine::tween::Ease e) {
        done += static_cast<float>(dt / time);
        if (done >= 1.0f - 1e-6f) return 1;
        return done <= 0 ? 0 : engine::tween::ease(e, done);
    }
    static void stepLabel(Label& l, double dt) {
        using engine::tween::Ease;
        if (l.rise < 1) l.position = Vec3::lerp(l.from, l.to, eased(l.rise, dt, DamageLabel::kRiseTime, Ease::EaseOutExpo));
        if (l.fade < 1) l.alpha = 1 - eased(l.fade, dt, DamageLabel::kFadeTime, Ease::EaseInCubic);
        if (l.shrinks && l.shrink < 1) {
            float e = eased(l.shrink, dt, DamageLabel::kShrinkTime, Ease::EaseOutCubic);
            l.scale = l.scaleFrom + (DamageLabel::kNumberEndScale - l.scaleFrom) * e;
        }
    }
};

enum class Hud { Components, HandWritten, None };

struct Round {
    engine::TestLoop loop;
    Hud hud;
    engine::pool::Pool* pool = nullptr;
    engine::Transform* parent = nullptr;
    std::vector<engine::Transform*> units;
    std::vector<HpBar*> bars;
    std::vector<double> nextHit;
    std::vector<engine::Transform*> flight = std::vector<engine::Transform*>(kLabels, nullptr);
    HandWrittenHud hand;
    double now = 0;

    explicit Round(Hud kind) : hud(kind) {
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
            if (hud == Hud::HandWritten) hand.addBar(units.back()->position(), clock());
            if (hud != Hud::Components) continue;
            engine::Transform* bar = pool->spawn("unitHpGage", parent);
            bar->gameObject()->sendMessage("setTargetTra", engine::Value(static_cast<engine::Object*>(units.back())));
            bars.push_back(bar->gameObject()->getComponent<HpBar>());
        }
        step();
    }
    double clock() { return loop.world().clock().time(); }
    void makeTemplates(engine::GameObject* templates) {
        engine::GameObject* label = loop.create("DamageLabel", templates->transform());
        label->addComponent<DamageLabel>();
        loop.create("Label", label->transform())->addComponent<engine::ui::Label>();
        pool->addTemplate(label);
        engine::GameObject* bar = loop.create("unitHpGage", templates->transform());
        auto* hp = bar->addComponent<HpBar>();
        for (auto* slot : {&hp->gage, &hp->gageB, &hp->light, &hp->back}) {
            auto* s = loop.create("Sprite", bar->transform())->addComponent<engine::ui::Sprite>();
            s->setType(engine::ui::SpriteType::Filled);
            *slot = engine::Ref<engine::ui::Sprite>(s);
        }
        pool->addTemplate(bar);
    }
    // Walks the units, hits the due ones, refills the labels in flight and steps one frame.
    void frame() {
        now += kFrame;
        for (int i = 0; i < kUnits; ++i) {
            double a = now + i;
            units[size_t(i)]->setPosition({float(10 * std::cos(a)), 0, float(10 * std::sin(a))});
            if (hud == Hud::None || now < nextHit[size_t(i)]) continue;
            nextHit[size_t(i)] += kHitEvery;
            float share = float(std::fmod(now * 0.1 + i * 0.01, 1.0));
            if (hud == Hud::HandWritten)
                hand.hit(size_t(i), share, clock());
            else
                bars[size_t(i)]->gameObject()->sendMessage("gageView", engine::Value(share));
        }
        if (hud == Hud::Components) refillLabels();
        if (hud == Hud::HandWritten) refillHandWritten();
        step();
    }
    void step() {
        loop.stepSeconds(kFrame);
        if (hud == Hud::HandWritten) hand.advance(units, clock(), loop.world().clock().deltaTime());
    }
    static battle::DamageMessage message(size_t k, Vec3 at) {
        return {100 + int(k), at, true, 0.9f + 0.01f * float(k % 20)};
    }
    // Each slot holds a label in flight; one that went back is replaced by a fresh message.
    void refillLabels() {
        for (size_t k = 0; k < flight.size(); ++k) {
            if (flight[k] && pool->isSpawned(flight[k])) continue;
            flight[k] = pool->spawn("DamageLabel");
            if (!flight[k]) continue;
            flight[k]->gameObject()->sendMessage("damageMessage",
                                                 engine::Value::ofStruct(message(k, units[k % kUnits]->position())));
        }
    }
    void refillHandWritten() {
        for (size_t k = 0; k < flight.size(); ++k) {
            if (hand.labelLive(k)) continue;
            battle::DamageMessage m = message(k, units[k % kUnits]->position());
            hand.showNumber(k, m.damage, m.isEnumy, m.r, m.targetPos, clock());
        }
    }
    int inFlight() const {
        int n = 0;
        for (size_t k = 0; k < flight.size(); ++k)
            n += hud == Hud::HandWritten ? hand.labelLive(k) : flight[k] && pool->isSpawned(flight[k]);
        return n;
    }
    size_t objects() { return loop.world().findObjectsOfType<engine::Transform>(true).size(); }
};

bool near(float a, float b) { return std::fabs(a - b) <= 1e-4f; }

// The first difference between the HUD's bars and labels and the hand-written ones, or empty.
std::string firstDifference(Round& hud, Round& hand) {
    for (size_t i = 0; i < hud.bars.size(); ++i) {
        HpBar& b = *hud.bars[i];
        const HandWrittenHud::Bar& h = hand.hand.bars[i];
        const bool same = near(b.gage->fillAmount(), h.gage) && near(b.gageB->fillAmount(), h.gageB) &&
                          near(b.gage->alpha(), h.gageAlpha) && near(b.light->alpha(), h.lightAlpha) &&
                          near(b.back->alpha(), h.backAlpha) && near(b.transform()->localScale().x, h.scale) &&
                          Vec3::distance(b.transform()->position(), h.position) <= 1e-4f &&
                          b.gage->spriteName() == h.front;
        if (!same) return "bar " + std::to_string(i);
    }
    for (size_t k = 0; k < hud.flight.size(); ++k) {
        engine::Transform* t = hud.flight[k];
        const HandWrittenHud::Label& h = hand.hand.labels[k];
        const bool live = t && hud.pool->isSpawned(t);
        if (live != h.live) return "label " + std::to_string(k) + " in flight";
        if (!live) continue;
        auto* label = t->find("Label")->gameObject()->getComponent<engine::ui::Label>();
        if (label->text() != h.text || !near(label->alpha(), h.alpha) || !near(t->localScale().x, h.scale) ||
            Vec3::distance(t->position(), h.position) > 1e-4f)
            return "label " + std::to_string(k);
    }
    return {};
}

// Empty when the hand-written HUD shows what the HUD shows, frame by frame, for 5 s.
std::string handWrittenMatchesTheHud() {
    Round hud(Hud::Components), hand(Hud::HandWritten);
    for (int f = 0; f < 300; ++f) {
        hud.frame();
        hand.frame();
        std::string d = firstDifference(hud, hand);
        if (!d.empty()) return d + " differs in frame " + std::to_string(f);
    }
    return {};
}

void run(benchmark::State& st, Hud kind) {
    Round round(kind);
    for (int i = 0; i < 180; ++i) round.frame();  // warm-up: every label taken and returned once
    size_t objectsBefore = round.objects();
    long before = bench::allocationCount();
    for (auto _ : st) round.frame();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["new_copies"] = double(round.objects()) - double(objectsBefore);
    if (kind != Hud::None) st.counters["labels_in_flight"] = round.inFlight();
}

void BM_BarsAndLabelsFrame(benchmark::State& st) { run(st, Hud::Components); }
void BM_HandWrittenHudFrame(benchmark::State& st) {
    if (std::string d = handWrittenMatchesTheHud(); !d.empty()) {
        st.SkipWithError(("the hand-written HUD does not show what the HUD shows: " + d).c_str());
        return;
    }
    run(st, Hud::HandWritten);
}
void BM_UnitsOnlyFrame(benchmark::State& st) { run(st, Hud::None); }
BENCHMARK(BM_BarsAndLabelsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandWrittenHudFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitsOnlyFrame)->Unit(benchmark::kMicrosecond);

void registerModules() { battle_hud::registerTypes(); }

}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(
        argc, argv, {{"BM_BarsAndLabelsFrame", "BM_HandWrittenHudFrame"}, {"BM_BarsAndLabelsFrame", "BM_UnitsOnlyFrame"}},
        registerModules);
}
