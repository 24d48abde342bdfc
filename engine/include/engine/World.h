#pragma once
// The running engine: objects, scenes, the frame loop, routines, delayed calls, resources and
// settings. One exists at a time; the static facades (Time, SceneManager, GameObject::find)
// reach it through World::current().
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ContentReader;

struct WorldConfig {
    std::filesystem::path contentRoot = "content";
    std::filesystem::path storageDir;  // empty: the per-user data folder
    uint64_t seed = 12345;
    std::string startDate;             // ISO date and time; empty: 2026-01-01T00:00
    double timeScale = 1.0;
    bool realTime = false;
};

// Places in the frame where other facilities hook in.
enum class Phase { Input, Physics, Animation, Tweens, Render, FrameEnd, AfterSceneSwitch, Count };

class World {
public:
    explicit World(WorldConfig cfg = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    const WorldConfig& config() const { return cfg_; }
    Clock& clock() { return clock_; }
    Resources& resources() { return resources_; }
    Settings& settings() { return settings_; }
    Tags& tags() { return tags_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    const std::filesystem::path& storageDir() const { return storageDir_; }
    const std::filesystem::path& contentRoot() const { return cfg_.contentRoot; }

    // One frame in the order the game relies on (see engine/README.md). In real-time mode
    // pass the measured frame time.
    void frame(std::optional<double> dt = std::nullopt);

    // Hooks for facilities, called at their phase every frame: lower priorities first, equal
    // ones in the order they were added (the engine's facilities take theirs from
    // engine/HookOrder.h). A hook added while its phase runs runs in that same pass when its
    // place is after the running hook, else from the next pass on.
    using HookId = uint64_t;
    HookId addHook(Phase p, int priority, std::function<void()> fn);
    void removeHook(HookId id);

    // The world's one instance of a facility's shared state (registries, caches, per-frame
    // runners); T is constructible from World&. Made on first use; destroyed by shutdown after
    // every object has gone, the shutdown event has run and the hooks are dropped, the newest
    // first (so one made inside another's constructor outlives it). One asked for after that
    // lives until the world is destroyed.
    template <class T>
    T& service();

    // Objects.
    GameObject* createObject(const std::string& name, Transform* parent = nullptr);
    // Deferred to the end of the frame; handles test false at once.
    void destroy(GameObject* g, double delay = 0);
    void destroy(Component* c, double delay = 0);
    void destroyImmediate(GameObject* g);
    void destroyImmediate(Component* c);
    void dontDestroyOnLoad(GameObject* g);
    GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* instantiate(const Template& t, Transform* parent = nullptr);
    // Instantiates a template by resource path; none (logged) when it does not exist.
    GameObject* instantiate(const std::string& templatePath, Transform* parent = nullptr);

    // Scene queries, active scene first, then the kept-alive objects.
    GameObject* find(const std::string& nameOrPath) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    void forEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive = true) const;

    // Scenes.
    Scene* activeScene() const { return active_.get(); }
    Scene& keepAliveScene() { return *keepAlive_; }
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    int sceneIndex(const std::string& name) const;
    // A scene of that name can be asked for: its file is under scenes/ (listed in the build or not).
    bool sceneExists(const std::string& name) const;
    // Switches at the end of this frame.
    void loadScene(const std::string& name);
    void loadScene(int index);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    // Builds a scene at once (start-up and tests); false when it could not be read or built
    // (the current scene then stays).
    bool loadSceneNow(const std::string& name);
    // Scene from a parsed document, at once; false as above.
    bool loadSceneFromJson(const std::string& name, const Json& doc, const std::string& file = "<memory>");
    Event<const std::string&, int>& sceneLoaded() { return sceneLoaded_; }
    bool sceneChangePending() const { return pendingSync_.has_value() || !asyncQueue_.empty(); }

    // Content errors counted since start (unknown types and fields, bad references, ...).
    int contentErrors() const { return contentErrors_; }
    void addContentErrors(int n) { contentErrors_ += n; }

    // The application.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    // Quit callbacks, then every object is destroyed with its callbacks, then the shutdown event
    // (facilities that keep state per world let go of it there).
    void shutdown();
    Event<>& shutdownEvent() { return shutdownEvent_; }

    // Routine scheduling (used by the awaitables).
    void scheduleWait(const std::shared_ptr<detail::RoutineState>& s);
    void resumeRoutine(const std::shared_ptr<detail::RoutineState>& s);
    void finishRoutine(const std::shared_ptr<detail::RoutineState>& s);

    // Delayed calls.
    void addInvoke(Behaviour* b, const std::string& method, double delay, double period, bool repeating);
    void cancelInvokes(const Behaviour* b, const std::string* method);
    bool hasInvoke(const Behaviour* b, const std::string* method) const;

    // Statistics for tests and benchmarks.
    size_t liveBehaviourCount() const;
    size_t waitingRoutineCount() const;
    int64_t fixedStepCount() const { return fixedSteps_; }
    double fixedTime() const { return fixedTime_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Internal: life-cycle transitions.
    void wake(GameObject* root);
    void behaviourEnabled(Behaviour* b);
    void behaviourDisabled(Behaviour* b);
    void propagateActive(GameObject* g, bool parentActive);
    void reparent(GameObject* g, GameObject* newParent);
    uint64_t nextSequence() { return ++seq_; }
    Json buildTreeDoc(const Json& node, LoadContext& ctx, int depth, int nesting = 0);
    // `templateRoot`: the node is a template's root being instantiated (its references start there).
    GameObject* buildTree(const Json& node, Transform* parent, LoadContext& ctx, Scene* scene, int nesting = 0,
                          bool templateRoot = false);

private:
    struct UpdateEntry {
        uint64_t seq;
        Behaviour* b;
    };
    struct InvokeEntry {
        Behaviour* target;
        std::shared_ptr<detail::Anchor> anchor;
        std::string method;
        double due;
        double period;
        bool repeating;
        bool cancelled = false;
        int64_t frame;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    struct Hook {
        HookId id;
        int priority;
        std::function<void()> fn;
    };
    struct HookList {
        std::vector<Hook> hooks;
        size_t next = 0;  // while the phase runs: the hook to run after the current one
    };
    struct OwnedService {
        size_t id;
        void* instance;
        void (*destroy)(void*);
    };

    void runHooks(Phase p);
    static size_t newServiceId();
    template <class T>
    static size_t serviceId() {
        static const size_t id = newServiceId();
        return id;
    }
    void* findService(size_t id) const;
    void adoptService(size_t id, void* instance, void (*destroy)(void*));
    void destroyServices();
    void fixedSteps();
    void startPass();
    void mergeUpdates();
    void sortIntoHookLists();
    // Calls one frame hook on every live behaviour whose class overrides it, in scene order.
    template <class Call>
    void runFrameHook(int list, Call call);
    void resumeWaiting(std::vector<std::shared_ptr<detail::RoutineState>>& list, detail::WaitKind kind);
    void runInvokes();
    void flushDestroys();
    void switchScenes();
    void queueDestroy(GameObject* g);
    // Removes an object now, whatever runs: the scene switch and shutdown.
    void discard(GameObject* g);
    // Frees a removed tree, or keeps it until the frame end while a callback of it runs.
    void release(std::unique_ptr<GameObject> owned);
    void freeGraveyard();
    // A callback of one of its components (or of one somewhere in its tree) is on the stack.
    static bool callbackRunningOn(const GameObject* g);
    static bool callbackRunningIn(const GameObject* g);
    // The object or one above it already gets its destroy callbacks: it goes anyway.
    static bool beingTornDown(const GameObject* g);
    static bool queuedAtOrAbove(const GameObject* g);
    void teardown(GameObject* g);
    void teardown(Component* c);
    void removeFromLists(Behaviour* b);
    // Switches off one behaviour (its disable callback when it was live) and stops its routines;
    // the object's version does so for every behaviour on it, in component order.
    void disableBehaviour(Behaviour* b);
    void disableBehaviours(GameObject* g);
    void cutHandles(GameObject* g);
    std::unique_ptr<GameObject> detach(GameObject* g);
    GameObject* cloneTree(const GameObject& src, Transform* parent, CloneContext& ctx);
    bool activateScene(std::unique_ptr<Scene> s, const Json& doc, const std::string& file);
    bool buildScene(Scene& scene, const Json& doc, LoadContext& ctx, std::vector<GameObject*>& roots);
    void buildComponent(GameObject* g, ContentReader cr, LoadContext& ctx);
    void readBuildList();
    void readProject();
    void readInputTable();
    std::shared_ptr<const Json> readSceneFile(const std::string& name, std::string& file);

    WorldConfig cfg_;
    std::filesystem::path storageDir_;
    Clock clock_;
    Resources resources_;
    Settings settings_;
    Tags tags_;
    Input input_;
    Screen screen_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> keepAlive_;
    std::vector<std::string> buildScenes_;

    // Every live behaviour in scene order, and per frame hook the ones whose class overrides it.
    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> hookLists_[3];
    std::vector<UpdateEntry> pendingMerge_;
    std::vector<Ref<Behaviour>> pendingStart_;
    bool iteratingUpdates_ = false;
    size_t updateHoles_ = 0;

    using StateList = std::vector<std::shared_ptr<detail::RoutineState>>;
    StateList nextFrame_, scaled_, unscaled_, endOfFrame_, fixed_, predicates_, async_;
    StateList scratch_;

    std::vector<InvokeEntry> invokes_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<detail::Held<GameObject>> destroyQueue_;
    std::vector<detail::Held<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // removed while one of their callbacks ran

    std::optional<std::string> pendingSync_;
    std::deque<std::shared_ptr<SceneLoadOperation>> asyncQueue_;
    Event<const std::string&, int> sceneLoaded_;
    Event<> shutdownEvent_;

    HookList hooks_[static_cast<int>(Phase::Count)];
    HookId nextHook_ = 0;
    std::vector<void*> serviceSlots_;     // by service id
    std::vector<OwnedService> services_;  // in the order they were made

    uint64_t seq_ = 0;
    int contentErrors_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    double fixedAccum_ = 0;
    double fixedTime_ = 0;
    int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
};

template <class T>
T& World::service() {
    size_t id = serviceId<T>();
    if (void* p = findService(id)) return *static_cast<T*>(p);
    auto made = std::make_unique<T>(*this);
    T* p = made.get();
    adoptService(id, p, [](void* q) { delete static_cast<T*>(q); });
    made.release();
    return *p;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    forEachObject(
        [&](GameObject* g) {
            if (!includeInactive && !g->activeInHierarchy()) return;
            for (auto* c : g->getComponents<T>()) out.push_back(c);
        },
        true);
    return out;
}

template <class T>
T* GameObject::findObjectOfType() {
    auto all = World::current().findObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> GameObject::findObjectsOfType() {
    return World::current().findObjectsOfType<T>();
}

// Static facades.
struct Time {
    static double deltaTime() { return World::current().clock().deltaTime(); }
    static double unscaledDeltaTime() { return World::current().clock().unscaledDeltaTime(); }
    static double time() { return World::current().clock().time(); }
    static double unscaledTime() { return World::current().clock().unscaledTime(); }
    static int64_t frameCount() { return World::current().clock().frameCount(); }
    static double timeScale() { return World::current().clock().timeScale(); }
    static void setTimeScale(double s) { World::current().clock().setTimeScale(s); }
    static double fixedDeltaTime() { return Clock::kFixedStep; }
    static double fixedTime() { return World::current().fixedTime(); }
    static double smoothDeltaTime() { return World::current().clock().smoothDeltaTime(); }
    static double timeSinceLevelLoad() { return World::current().clock().timeSinceLevelLoad(); }
    static int64_t nowMillis() { return World::current().clock().nowMillis(); }
    static int64_t nowTicks() { return World::current().clock().nowTicks(); }
};

struct SceneManager {
    static void loadScene(const std::string& name) { World::current().loadScene(name); }
    static std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name) {
        return World::current().loadSceneAsync(name);
    }
    static Scene* activeScene() { return World::current().activeScene(); }
};

struct Prefs {
    static Settings& store() { return World::current().settings(); }
};

inline void destroy(GameObject* g, double delay = 0) { World::current().destroy(g, delay); }
inline void destroy(Component* c, double delay = 0) { World::current().destroy(c, delay); }

}  // namespace engine
