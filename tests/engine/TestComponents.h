/*
 * Declares the test components and the one journal they write to. Recorder turns lifecycle
 * callbacks into "<name>:<event>" entries and counters, FieldHolder carries data fields of many
 * types, and the two receivers offer methods to call by name. The journal is global, so a test
 * that compares it whole has to clear it first.
 */
#pragma once
// Small components the engine tests share: they record what happens to them.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace testing_engine {

// Every callback appends "<object>:<event>" here.
std::vector<std::string>& journal();
void clearJournal();
std::string joined(const std::vector<std::string>& v);

class Recorder : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Recorder>& t);
    std::string tagText;  // prefix in the journal; the object's name when empty
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
    // Stays -100 until onLevelWasLoaded runs.
    int lastLevel = -100;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    // The counter always grows; the journal entry needs logUpdates, so frames do not flood the
    // journal by default.
    void update() override { ++updates; if (logUpdates) note("update"); }
    void lateUpdate() override { ++lateUpdates; if (logUpdates) note("late"); }
    // Counted only: logUpdates does not make it write to the journal.
    void fixedUpdate() override { ++fixedUpdates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onLevelWasLoaded(int i) override { lastLevel = i; note("level" + std::to_string(i)); }
    bool logUpdates = false;

    void note(const std::string& e) { journal().push_back((tagText.empty() ? name() : tagText) + ":" + e); }
};

// Fields of every kind, for the content tests.
class FieldHolder : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<FieldHolder>& t);
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Color color;
    std::vector<int> numbers;
    std::vector<std::string> names;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Recorder> recorder;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::ResourcePath resource;
};

// Methods callable by name.
class Receiver : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Receiver>& t);
    int pings = 0;
    int lastInt = 0;
    std::string lastText;
    // A plain pointer that is not owned and not cleared here; it holds whatever takeObject was
    // last given.
    engine::GameObject* lastObject = nullptr;
    void ping() { ++pings; journal().push_back(name() + ":ping"); }
    void setInt(int v) { lastInt = v; journal().push_back(name() + ":int" + std::to_string(v)); }
    void setText(std::string s) { lastText = s; }
    void takeObject(engine::GameObject* g) { lastObject = g; }
    virtual void hello() { journal().push_back(name() + ":base-hello"); }
};

// Does not override the virtual hello: a direct hello() call still records "base-hello". Only the
// name table leads "hello" to helloDerived, which shows which entry a call by name picked.
class DerivedReceiver : public Receiver {
public:
    static void describe(engine::TypeInfo<DerivedReceiver>& t);
    void helloDerived() { journal().push_back(name() + ":derived-hello"); }
    void extra() { journal().push_back(name() + ":extra"); }
};

}  // namespace testing_engine
