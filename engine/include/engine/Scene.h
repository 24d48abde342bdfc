#pragma once
// A loaded scene: its name, build index and root objects.
#include "engine/JsonFwd.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return index_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> rootObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int index_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// An asynchronous scene load: progress rises to 0.9 once the scene is read and holds there
// while activation is not allowed; 1 and done once the scene has switched.
class SceneLoadOperation : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }
    bool failed() const { return failed_; }

private:
    friend class World;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool read_ = false;
    int64_t readFrame_ = 0;
    std::shared_ptr<const Json> doc_;
};

}  // namespace engine
