#include "engine/anim/AnimationSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WorldService.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The parsed text asset, or a discarded document (logged) when missing or malformed.
Json readAsset(World& w, const std::string& path, const char* what) {
    auto text = w.resources().loadText(path);
    if (!text) {
        ELOG_ERROR("content error: {} '{}' does not exist", what, path);
        return Json::value_t::discarded;
    }
    Json doc = Json::parse(text->text, nullptr, false);
    if (doc.is_discarded()) ELOG_ERROR("content error: {} '{}' is not valid JSON", what, path);
    return doc;
}

// A clip name listed twice names the first clip; the later ones are errors and left out.
void keepFirstOfEachName(std::vector<std::shared_ptr<const AnimationClip>>& clips, std::vector<std::string>& errors) {
    std::vector<std::shared_ptr<const AnimationClip>> kept;
    for (auto& c : clips) {
        bool taken = std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k->name == c->name; });
        if (taken) errors.push_back("two clips are named \"" + c->name + "\"; the first one counts");
        else kept.push_back(c);
    }
    clips = std::move(kept);
}

// Names a controller gives twice: the first one is what every lookup finds.
void reportRepeatedNames(const AnimatorController& c, const std::string& path) {
    for (size_t i = 0; i < c.parameters.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (c.parameters[j].name == c.parameters[i].name) {
                ELOG_ERROR("content error: animator controller '{}': two parameters are named \"{}\"; "
                           "the first one counts",
                           path, c.parameters[i].name);
                break;
            }
    for (auto& l : c.layers)
        for (size_t i = 0; i < l.states.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (l.states[j].name == l.states[i].name) {
                    ELOG_ERROR("content error: animator controller '{}': layer \"{}\" has two states named "
                               "\"{}\"; the first one counts",
                               path, l.name, l.states[i].name);
                    break;
                }
}

}  // namespace

AnimationSystem::AnimationSystem(World& w) : world_(w) {
    world_.addHook(Phase::Animation, [this] { tick(); });
}

AnimationSystem& AnimationSystem::of(World& w) { return worldService<AnimationSystem>(w); }

void AnimationSystem::add(Animation* a) { addOnce(animations_, a); }
void AnimationSystem::remove(Animation* a) { std::erase(animations_, a); }
void AnimationSystem::add(Animator* a) { addOnce(animators_, a); }
void AnimationSystem::remove(Animator* a) { std::erase(animators_, a); }

const std::vector<std::shared_ptr<const AnimationClip>>& AnimationSystem::clipList(const std::string& path) {
    if (auto it = clipLists_.find(path); it != clipLists_.end()) return it->second;
    auto& out = clipLists_[path];
    Json doc = readAsset(world_, path, "clip list");
    if (doc.is_discarded()) return out;
    std::vector<std::string> errors;
    out = readClipList(doc, errors);
    keepFirstOfEachName(out, errors);
    for (auto& e : errors) ELOG_ERROR("content error: clip list '{}': {}", path, e);
    return out;
}

std::shared_ptr<const AnimatorController> AnimationSystem::controller(const std::string& path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    auto& slot = controllers_[path];
    Json doc = readAsset(world_, path, "animator controller");
    if (doc.is_discarded()) return slot;
    auto c = std::make_shared<AnimatorController>();
    std::string error;
    if (c->read(doc, error)) {
        reportRepeatedNames(*c, path);
        slot = std::move(c);
    } else
        ELOG_ERROR("content error: animator controller '{}': {}", path, error);
    return slot;
}

void AnimationSystem::tick() {
    double dt = world_.clock().deltaTime();
    std::vector<Ref<Animation>> anims(animations_.begin(), animations_.end());
    for (auto& a : anims)
        if (a && a->isActiveAndEnabled()) a->step(dt);
    std::vector<Ref<Animator>> animators(animators_.begin(), animators_.end());
    for (auto& a : animators)
        if (a && a->isActiveAndEnabled()) a->step(dt);
}

}  // namespace engine
