#pragma once
// Steps the engine frame by frame for tests, with the clock under the test's control.
#include "engine/World.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct TestLoopOptions {
    std::filesystem::path contentRoot;  // empty: a fresh empty folder
    std::filesystem::path storageDir;   // empty: a fresh temporary folder, removed afterwards
    uint64_t seed = 1;
    std::string startDate = "2026-01-01T09:00:00";
};

class TestLoop {
public:
    explicit TestLoop(TestLoopOptions opts = {});
    ~TestLoop();

    World& world() { return *world_; }
    Clock& clock() { return world_->clock(); }
    const std::filesystem::path& storageDir() const { return storage_; }
    const std::filesystem::path& contentRoot() const { return content_; }

    // A new world on the same folders (content settings such as the build list are read again).
    void restart();

    void step(int frames = 1);
    // Steps with an explicit frame time.
    void stepSeconds(double seconds);
    // Steps until the predicate holds; false when maxFrames passed first.
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 10000);

    GameObject* create(const std::string& name, Transform* parent = nullptr) {
        return world_->createObject(name, parent);
    }
    // Writes a file under the content root (folders are created) and rescans the resources.
    void writeContent(const std::string& relPath, const std::string& text);

private:
    std::filesystem::path content_;
    std::filesystem::path storage_;
    bool ownContent_ = false;
    bool ownStorage_ = false;
    WorldConfig cfg_;
    std::unique_ptr<World> world_;
};

}  // namespace engine
