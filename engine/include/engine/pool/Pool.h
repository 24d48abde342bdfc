#pragma once
// A named pool of object copies. `spawn(name, ...)` hands out a copy of the template of that
// name, reusing a despawned copy when there is one; `despawn(copy)` switches it off and puts it
// back under the pool's own object, at once or after a delay of scaled time. A copy is named like
// its template (no "(Clone)"), gets its enable callbacks on every spawn (after it was placed) and
// its disable callbacks on every despawn; sending it "despawn" by name despawns it too.
//
// Templates: resource paths of template files (`templates`, named by their last path part) or
// objects of the scene (`sources`, named by the object's name), or added at run time. The pool
// named "PoolManager" is the shared one.
#include "engine/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::pool {

class Pool : public Behaviour {
public:
    static void describe(TypeInfo<Pool>& t);
    static constexpr const char* kSharedName = "PoolManager";

    // The enabled pool of that name in a world; none (logged when `logMissing`) otherwise.
    static Pool* find(World& w, const std::string& name, bool logMissing = true);
    static Pool* shared(World& w) { return find(w, kSharedName); }

    const std::string& poolName() const { return poolName_; }
    void setPoolName(const std::string& n);

    void addTemplate(const std::string& resourcePath);
    void addTemplate(GameObject* source);
    bool hasTemplate(const std::string& name) const;

    // None (logged) when the pool has no template of that name. The parent defaults to the
    // pool's own object; position and rotation are world ones (the template's when not given).
    Transform* spawn(const std::string& name, std::optional<Vec3> position = std::nullopt,
                     std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);
    Transform* spawn(const std::string& name, Transform* parent) { return spawn(name, std::nullopt, std::nullopt, parent); }
    // Despawning a copy that is not out (already back, or not this pool's) is ignored.
    void despawn(Transform* copy, double delay = 0);
    void despawnAll();
    bool isSpawned(const Transform* copy) const;
    // The copies out now, in the order they were spawned.
    std::vector<Transform*> spawned() const;
    // Copies waiting for reuse, by template name.
    int despawnedCount(const std::string& name) const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Source {
        std::string path;              // a template file
        Ref<GameObject> object;        // or a scene object
    };
    struct Pending {
        Ref<GameObject> copy;
        uint64_t spawnNumber;
        double due;
    };
    struct Pose {
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{1, 1, 1};
    };
    GameObject* makeCopy(const std::string& name, const Source& src);
    GameObject* staging();
    void registerSources();

    std::string poolName_;
    std::vector<ResourcePath> templates_;
    std::vector<Ref<GameObject>> sources_;
    std::map<std::string, Source> byName_;
    std::map<std::string, std::vector<Ref<GameObject>>> idle_;
    std::vector<std::pair<Ref<GameObject>, uint64_t>> out_;  // copy and its spawn number
    std::vector<Pending> pending_;
    std::map<std::string, Pose> poses_;
    Ref<GameObject> staging_;
    uint64_t spawnCounter_ = 0;
    bool registered_ = false;
};

// On every pool copy: answers "despawn" and knows its pool.
class Pooled : public Behaviour {
public:
    static void describe(TypeInfo<Pooled>& t);
    Pool* pool() const { return pool_.get(); }
    const std::string& templateName() const { return templateName_; }
    void despawn();

private:
    friend class Pool;
    Ref<Pool> pool_;
    std::string templateName_;
};

}  // namespace engine::pool
