/*
 * Owns the running engine: clock, input, resources, settings, scenes, services, and the lists of
 * behaviours and routines that each frame goes through. An enabled behaviour waits in
 * pendingStart_ until startPass, moves to pendingMerge_, and enters updates_ and the per-hook
 * lists in mergeUpdates. Callbacks may enable, disable or destroy objects at almost any point, so
 * entries are emptied in place, lists are swapped out before they run, and state is checked again
 * after each call. shutdown takes everything down in a fixed order, services last.
 */
#include "engine/World.h"

#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Json.h"
#include "engine/Describe.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace engine {

namespace {
World* g_current = nullptr;
// Repeated adding leaves the accumulator a hair under a full step; this margin keeps such a step
// from slipping to the next frame.
constexpr double kEps = 1e-9;
constexpr int kMaxFixedStepsPerFrame = 10;
// The hook lists, each with the bit of the hook it holds.
constexpr int kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2;
constexpr uint8_t kListHook[3] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};
}  // namespace

// A behaviour that leaves meanwhile leaves a hole; one that joins waits for the next merge.
template <class Call>
void World::runFrameHook(int list, Call call) {
    // The list must not be rebuilt while this loop runs, since the index would then point at
    // another behaviour. That is why mergeUpdates has its own place in frame, outside the hook
    // runs.
    const auto& entries = hookLists_[list];
    for (size_t i = 0; i < entries.size(); ++i) {
        Behaviour* b = entries[i].b;
        if (b && !b->isDestroyed()) {
            detail::CallbackScope running(b);
            call(b);
        }
    }
}

World::World(WorldConfig cfg) : cfg_(std::move(cfg)) {
    if (g_current) ELOG_ERROR("a second engine world was created while one exists; the newest one is current");
    // Set before the content is read, so code that asks for the current world during the reads
    // below already gets this one.
    g_current = this;
    storageDir_ = cfg_.storageDir.empty() ? files::defaultStorageDir() : cfg_.storageDir;
    std::error_code ec;
    // The folder has to exist before the settings file in it is opened. A failure is logged and
    // construction goes on.
    std::filesystem::create_directories(storageDir_, ec);
    if (ec) ELOG_ERROR("cannot create storage folder {}: {}", storageDir_.string(), ec.message());
    files::removeStaleTemporaries(storageDir_);
    if (!cfg_.startDate.empty() && !clock_.setStartDate(cfg_.startDate))
        ELOG_ERROR("bad start date '{}'; using the default", cfg_.startDate);
    clock_.setTimeScale(cfg_.timeScale);
    Random::seed(cfg_.seed);
    resources_.open(cfg_.contentRoot);
    settings_.open(storageDir_ / "settings.json");
    keepAlive_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active_ = std::make_unique<Scene>("", -1);
    readBuildList();
    readProject();
    readInputTable();
}

// content/project.json: {"tags": [names], "layers": {"8": "name", ...}, "mouseAxisScale": 0.1}.
void World::readProject() {
    auto path = cfg_.contentRoot / "project.json";
    LoadContext ctx;
    ctx.file = path.string();
    auto doc = ContentReader::readFile(path, ctx);
    if (doc) {
        ContentReader r(*doc, ctx);
        if (!r.valid()) ctx.error("the project file holds one JSON object");
        for (auto& t : r.get<std::vector<std::string>>("tags", {})) tags_.addTag(t);
        if (auto scale = r.get<float>("mouseAxisScale")) input_.setMouseAxisScale(*scale);
        if (const Json* layers = r.map("layers"))
            for (auto& [k, v] : layers->items()) {
                int n = text::toInt(k, -1);
                // A key that is no number and a number above 31 both end as -1 and share one
                // report: "abc" and "40" are treated alike.
                if (n >= 32) n = -1;
                if (n < 0 || !v.is_string()) r.error("layers", "'" + k + "' must be a layer number 0 to 31 with a name");
                else tags_.setLayerName(n, v.get<std::string>());
            }
        r.finish();
    }
    addContentErrors(ctx.errors);
}

// content/input.json: {"buttons": {"Jump": ["space"], ...}, "axes": {"Horizontal": {"negative":
// ["left", "a"], "positive": ["right", "d"], "gravity": 3, "sensitivity": 3, "snap": true}, ...}}.
// No file: no buttons and only the mouse axes.
void World::readInputTable() {
    auto path = cfg_.contentRoot / "input.json";
    LoadContext ctx;
    ctx.file = path.string();
    auto doc = ContentReader::readFile(path, ctx);
    if (doc) {
        ContentReader r(*doc, ctx);
        if (!r.valid()) ctx.error("the input table holds one JSON object");
        if (const Json* buttons = r.map("buttons"))
            for (auto& [name, keys] : buttons->items()) {
                std::vector<std::string> names;
                if (keys.is_array())
                    for (auto& k : keys)
                        if (k.is_string()) names.push_back(k.get<std::string>());
                // One entry that is not a string makes names shorter than keys, so the whole
                // button is refused instead of being bound to some of its keys. A value that is no
                // list leaves names empty.
                if (names.empty() || names.size() != keys.size())
                    r.error("buttons", "button '" + name + "' must be a list of key names");
                else
                    input_.setButton(name, std::move(names));
            }
        if (const Json* axes = r.map("axes"))
            for (auto& [name, spec] : axes->items()) {
                // The mouse axes are built in, so the table may not redefine them.
                if (Input::isMouseAxis(name)) {
                    r.error("axes", "'" + name + "' is a built-in mouse axis");
                    continue;
                }
                ContentReader a = r.element(spec, "axes/" + name);
                if (!a.valid()) continue;
                InputAxis axis;
                axis.positive = a.get<std::vector<std::string>>("positive", {});
                axis.negative = a.get<std::vector<std::string>>("negative", {});
                // The axis's own values serve as fallbacks, so a setting left out keeps the
                // default of InputAxis.
                axis.gravity = a.get<float>("gravity", axis.gravity);
                axis.sensitivity = a.get<float>("sensitivity", axis.sensitivity);
                axis.snap = a.get<bool>("snap", axis.snap);
                a.finish();
                if (axis.positive.empty() && axis.negative.empty())
                    r.error("axes", "axis '" + name + "' names no key");
                else
                    input_.setAxis(name, std::move(axis));
            }
        r.finish();
    }
    addContentErrors(ctx.errors);
}

// shutdown does nothing the second time, so services adopted after an earlier shutdown are
// destroyed by the separate call here. The current pointer is cleared only when it is this world,
// because a newer one may have taken it over.
World::~World() {
    shutdown();
    destroyServices();
    if (g_current == this) g_current = nullptr;
}

// A world must exist. The assert is gone in builds with NDEBUG, so code that can run without a
// world should ask currentOrNull.
World& World::current() {
    assert(g_current && "no engine world is running");
    return *g_current;
}

World* World::currentOrNull() { return g_current; }

World::HookId World::addHook(Phase p, int priority, std::function<void()> fn) {
    HookId id = ++nextHook_;
    auto& list = hooks_[static_cast<int>(p)];
    // Lower priorities run first, and upper_bound puts a new hook behind those of equal priority,
    // so equals run in the order they were added.
    auto at = std::upper_bound(list.hooks.begin(), list.hooks.end(), priority,
                               [](int prio, const Hook& h) { return prio < h.priority; });
    size_t index = static_cast<size_t>(at - list.hooks.begin());
    list.hooks.insert(at, Hook{id, priority, std::move(fn)});
    // A hook put in front of the running position shifts the rest by one. With [A, B, C] and B
    // running, next is 2; inserting at 0 makes it 3, which is still C. Without this B would run
    // twice.
    if (index < list.next) ++list.next;
    return id;
}

// The function is only emptied, because erasing the entry would shift the list under a running
// runHooks; that one sweeps empty entries out at its end.
void World::removeHook(HookId id) {
    for (auto& list : hooks_)
        for (auto& h : list.hooks)
            if (h.id == id) h.fn = nullptr;
}

void World::runHooks(Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    for (list.next = 0; list.next < list.hooks.size();) {
        auto& h = list.hooks[list.next++];
        if (h.fn) {
            // The copy keeps the function alive while it runs: it may remove itself, or add a hook
            // and so make the vector move its elements.
            auto fn = h.fn;
            fn();
        }
    }
    list.next = 0;
    std::erase_if(list.hooks, [](const Hook& h) { return !h.fn; });
}

// The numbers are shared by all worlds, so serviceSlots_ can have null gaps for services that this
// world never made.
size_t World::newServiceId() {
    static size_t count = 0;
    return count++;
}

void* World::findService(size_t id) const { return id < serviceSlots_.size() ? serviceSlots_[id] : nullptr; }

void World::adoptService(size_t id, void* instance, void (*destroy)(void*)) {
    if (id >= serviceSlots_.size()) serviceSlots_.resize(id + 1, nullptr);
    // Room is made before the slot is filled, so that push_back cannot fail for lack of memory and
    // leave a service that can be found but is not owned.
    services_.reserve(services_.size() + 1);
    serviceSlots_[id] = instance;
    services_.push_back({id, instance, destroy});
}

void World::destroyServices() {
    // One at a time from the back: a destructor that asks for a service still finds the older ones.
    while (!services_.empty()) {
        OwnedService s = services_.back();
        services_.pop_back();
        // The slot is cleared before the destructor runs, so a lookup from inside it does not
        // return the half-destroyed service.
        serviceSlots_[s.id] = nullptr;
        s.destroy(s.instance);
    }
}

// The order of the phases is what callbacks rely on: late updates see the results of updates,
// routines, animation and tweens, and objects are freed and scenes switched only after the hooks
// have run.
void World::frame(std::optional<double> dt) {
    clock_.beginFrame(dt);
    // 1. input
    input_.beginFrame(clock_.unscaledTime(), clock_.unscaledDeltaTime());
    runHooks(Phase::Input);
    // 2. fixed steps
    fixedSteps();
    // 3. start, then update
    startPass();
    // Follows startPass directly, so a behaviour started in this frame also gets its first update
    // in it. Its first fixedUpdate comes in a later frame, as the fixed steps are already over.
    mergeUpdates();
    runFrameHook(kUpdateList, [](Behaviour* b) { b->update(); });
    // 4. routines and delayed calls
    resumeWaiting(nextFrame_, detail::WaitKind::NextFrame);
    resumeWaiting(scaled_, detail::WaitKind::Scaled);
    resumeWaiting(unscaled_, detail::WaitKind::Unscaled);
    resumeWaiting(predicates_, detail::WaitKind::Until);
    resumeWaiting(async_, detail::WaitKind::Async);
    runInvokes();
    // 5. animation and tweens
    runHooks(Phase::Animation);
    runHooks(Phase::Tweens);
    // 6. late update
    runFrameHook(kLateUpdateList, [](Behaviour* b) { b->lateUpdate(); });
    // 7. rendering, end of frame, deferred destroys
    runHooks(Phase::Render);
    resumeWaiting(endOfFrame_, detail::WaitKind::EndOfFrame);
    runHooks(Phase::FrameEnd);
    // Destruction waits until here, after the end-of-frame routines, so those can still reach
    // objects destroyed during the frame.
    flushDestroys();
    // 8. scene switch
    switchScenes();
    // 9. the settings a frame changed are on disk before the next one starts, so a run killed
    // at any moment keeps them (the store is written whole: the old file or the new one)
    settings_.saveChanges();
}

void World::fixedSteps() {
    // Time that does not fill a step is carried over. With a step of 0.02, a frame of 0.05 runs
    // two steps and leaves 0.01 for the next.
    fixedAccum_ += clock_.deltaTime();
    int steps = 0;
    while (fixedAccum_ + kEps >= Clock::kFixedStep && steps < kMaxFixedStepsPerFrame) {
        fixedAccum_ -= Clock::kFixedStep;
        ++steps;
        ++fixedSteps_;
        fixedTime_ += Clock::kFixedStep;
        inFixedStep_ = true;
        runFrameHook(kFixedUpdateList, [](Behaviour* b) { b->fixedUpdate(); });
        runHooks(Phase::Physics);
        // Cleared before the waiting routines resume, so they run outside the fixed step although
        // they belong to it.
        inFixedStep_ = false;
        resumeWaiting(fixed_, detail::WaitKind::FixedStep);
    }
    // At the step limit the time still owed is dropped. Otherwise one long frame would burden the
    // following ones with extra steps, which make them slow in turn; the price is that fixed time
    // falls behind the clock.
    if (steps == kMaxFixedStepsPerFrame && fixedAccum_ > Clock::kFixedStep) fixedAccum_ = 0;
}

void World::startPass() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Behaviour>> list;
    // Swapped out first, so a behaviour enabled by a start() below goes into the fresh list and
    // starts in the next frame.
    list.swap(pendingStart_);
    for (auto& r : list) {
        Behaviour* b = r.get();
        // Disabling does not take an entry out of pendingStart_, so it is dropped here when no
        // longer live. One disabled and enabled again is queued twice; started_ stops the second
        // entry.
        if (!b || !b->live_ || b->started_) continue;
        // Set before start() runs, so a behaviour that switches itself off and on inside it goes
        // to the merge list and is not started again.
        b->started_ = true;
        {
            detail::CallbackScope running(b);
            b->start();
        }
        // start() may have disabled or destroyed the behaviour, or queued it already, so its state
        // is looked at afresh.
        if (b->live_ && !b->isDestroyed() && !b->inUpdateList_) pendingMerge_.push_back({b->sequence(), b});
    }
}

// Joins the waiting behaviours to updates_ in order of sequence number and closes the holes.
// Entries 1, a hole at 4 and 7, merged with a waiting 5, become 1, 5, 7.
void World::mergeUpdates() {
    if (pendingMerge_.empty() && updateHoles_ == 0) return;
    std::sort(pendingMerge_.begin(), pendingMerge_.end(),
              [](const UpdateEntry& a, const UpdateEntry& b) { return a.seq < b.seq; });
    std::vector<UpdateEntry> merged;
    merged.reserve(updates_.size() + pendingMerge_.size());
    size_t i = 0, j = 0;
    auto take = [&](const UpdateEntry& e, bool fromPending) {
        if (!e.b) return;
        if (fromPending) {
            // The flag set for the first entry also filters out a second entry for the same
            // behaviour, which happens when it was queued twice.
            if (e.b->inUpdateList_ || !e.b->live_ || e.b->isDestroyed()) return;
            e.b->inUpdateList_ = true;
        }
        merged.push_back(e);
    };
    while (i < updates_.size() || j < pendingMerge_.size()) {
        if (j >= pendingMerge_.size() || (i < updates_.size() && updates_[i].seq < pendingMerge_[j].seq))
            take(updates_[i++], false);
        else
            take(pendingMerge_[j++], true);
    }
    updates_.swap(merged);
    pendingMerge_.clear();
    updateHoles_ = 0;
    // The hook lists are copies of updates_, so they are rebuilt after each change to its members.
    sortIntoHookLists();
}

void World::sortIntoHookLists() {
    for (auto& list : hookLists_) list.clear();
    for (const UpdateEntry& e : updates_) {
        // Needs updates_ without holes, as mergeUpdates has just left it. Walking it in order
        // keeps each hook list sorted by sequence, which the binary search in removeFromLists
        // depends on.
        const uint8_t hooks = e.b->type().frameHooks;
        for (int list = 0; list < 3; ++list)
            if (hooks & kListHook[list]) hookLists_[list].push_back(e);
    }
}

// The first time, a behaviour has to pass through startPass. Later times it goes straight to the
// merge, so start() runs once in its life.
void World::behaviourEnabled(Behaviour* b) {
    if (!b->started_)
        pendingStart_.emplace_back(b);
    else
        pendingMerge_.push_back({b->sequence(), b});
}

void World::behaviourDisabled(Behaviour* b) { removeFromLists(b); }

void World::removeFromLists(Behaviour* b) {
    if (b->inUpdateList_) {
        auto it = std::lower_bound(updates_.begin(), updates_.end(), b->sequence(),
                                   [](const UpdateEntry& e, uint64_t s) { return e.seq < s; });
        if (it != updates_.end() && it->b == b) {
            // The sequence number stays in the emptied entry, so the list remains sorted for later
            // searches and a running loop keeps its place.
            it->b = nullptr;
            ++updateHoles_;
        }
        for (auto& list : hookLists_) {
            auto at = std::lower_bound(list.begin(), list.end(), b->sequence(),
                                       [](const UpdateEntry& e, uint64_t s) { return e.seq < s; });
            if (at != list.end() && at->b == b) at->b = nullptr;
        }
        b->inUpdateList_ = false;
    }
    // pendingMerge_ holds plain pointers, so an entry left behind would dangle once the behaviour
    // is freed. pendingStart_ holds Refs and is filtered in startPass instead.
    std::erase_if(pendingMerge_, [b](const UpdateEntry& e) { return e.b == b; });
}

// Brings an object and its children to their new active state, with awake and onEnable called on
// the way down. Both may change the hierarchy, so each call is followed by a check whether the
// work still applies.
void World::propagateActive(GameObject* g, bool parentActive) {
    bool now = parentActive && g->activeSelf_ && !g->dormant_;
    // The children depend on this value alone from above, so when it stays the same the subtree
    // needs no visit.
    if (now == g->activeInHierarchy_) return;
    g->activeInHierarchy_ = now;
    // Turns null if a callback frees the object, which the checks below test before touching g.
    Ref<GameObject> self(g);
    if (now) {
        // Goes by index and reads the size anew each time, because awake or onEnable may add
        // components.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->isDestroyed()) continue;
            detail::CallbackScope running(c);
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
                // A callback that deactivated the object has already gone through the subtree in a
                // nested call, so going on here would undo that.
                if (!self || !g->activeInHierarchy_) return;
            }
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b && b->enabled_ && !b->live_ && !b->isDestroyed()) {
                // Set before the calls, so a nested pass started from onEnable does not enable the
                // behaviour a second time.
                b->live_ = true;
                behaviourEnabled(b);
                b->onEnable();
                if (!self || !g->activeInHierarchy_) return;
            }
        }
    } else {
        disableBehaviours(g);
    }
    // Callbacks may add, move or free children, so the loop runs over a copy of Refs. A child that
    // is gone or now has another parent is passed over.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(g->children_.size());
    for (auto& c : g->children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k && k->parent_ == g) propagateActive(k.get(), g->activeInHierarchy_);
}

// dormant_ holds an object inactive whatever its own flag says. Clearing it lets the first awake
// calls happen, provided the parents are active; an object without a parent counts as having an
// active one.
void World::wake(GameObject* root) {
    root->dormant_ = false;
    GameObject* p = root->parent_;
    propagateActive(root, p ? p->activeInHierarchy_ : true);
}

void World::applicationPause(bool paused) {
    for (auto& e : std::vector<UpdateEntry>(updates_))
        if (e.b && !e.b->isDestroyed()) {
            detail::CallbackScope running(e.b);
            e.b->onApplicationPause(paused);
        }
}

void World::applicationFocus(bool focused) {
    for (auto& e : std::vector<UpdateEntry>(updates_))
        if (e.b && !e.b->isDestroyed()) {
            detail::CallbackScope running(e.b);
            e.b->onApplicationFocus(focused);
        }
}

size_t World::liveBehaviourCount() const {
    size_t n = 0;
    // Holes are not counted, nor are behaviours still waiting for their start or merge.
    for (auto& e : updates_) n += e.b ? 1 : 0;
    return n;
}

size_t World::waitingRoutineCount() const {
    return nextFrame_.size() + scaled_.size() + unscaled_.size() + endOfFrame_.size() + fixed_.size() +
           predicates_.size() + async_.size();
}

// The order matters: quit callbacks run while all objects still exist, objects go before the
// routines that are left, and the settings are saved after both, so changes made on the way are
// kept.
void World::shutdown() {
    if (shutDown_) return;
    // Set at the start, so a call from a callback below, or later from the destructor, returns at
    // once.
    shutDown_ = true;
    // Gathered before the first callback, since onApplicationQuit may destroy objects. Refs make
    // those that are gone by their turn drop out.
    std::vector<Ref<Behaviour>> all;
    forEachObject(
        [&](GameObject* g) {
            for (auto& c : g->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->live_) all.emplace_back(b);
        },
        true);
    for (auto& r : all)
        if (r) {
            detail::CallbackScope running(r.get());
            r->onApplicationQuit();
        }
    flushDestroys();
    for (auto* s : {active_.get(), keepAlive_.get()}) {
        if (!s) continue;
        while (!s->roots_.empty()) discard(s->roots_.back().get());
    }
    freeGraveyard();
    for (auto* list : {&nextFrame_, &scaled_, &unscaled_, &endOfFrame_, &fixed_, &predicates_, &async_}) {
        for (auto& s : *list)
            if (!s->finished) {
                // Marked as stopped before it is finished, so it ends as a routine that was cut
                // off and not as one that ran to its end.
                s->stopped = true;
                finishRoutine(s);
            }
        list->clear();
    }
    invokes_.clear();
    if (settings_.dirty()) settings_.save();
    shutdownEvent_.invoke();
    // After the shutdown event, so its listeners can still remove their hooks; before the services
    // go, so no stored function outlives a service it uses.
    for (auto& list : hooks_) list.hooks.clear();
    destroyServices();
}

}  // namespace engine
