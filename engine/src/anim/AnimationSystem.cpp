/*
 * Loads and caches clip lists, controllers and avatars for a world, and steps its animation
 * components once per tick. Components add themselves when enabled and remove themselves when
 * disabled, so the lists hold plain pointers without owning anything. checkAnimationFiles stands
 * apart from the caches: it puts the world's JSON text assets through the same readers and only
 * counts their errors.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/ContentChecks.h"
#include "engine/ContentReader.h"
#include "engine/JsonText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/HookOrder.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/Json.h"
#include "engine/Describe.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace {

// A component listed twice would be stepped twice in one tick and play at double speed.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The parsed text asset, or nothing (logged as a content error of `ctx`) when missing or malformed.
std::optional<Json> readAsset(World& w, const std::string& path, const char* what, LoadContext& ctx) {
    // The label is set before anything can fail, so that each error names the asset it belongs to.
    ctx.file = std::string(what) + " '" + path + "'";
    auto text = w.resources().loadText(path);
    if (!text) {
        ctx.error("does not exist");
        return std::nullopt;
    }
    return ContentReader::parse(text->text, ctx);
}

// A clip name listed twice names the first clip; the later ones are errors and left out.
void keepFirstOfEachName(std::vector<std::shared_ptr<const AnimationClip>>& clips, LoadContext& ctx) {
    // The order of the kept clips stays that of the file.
    std::vector<std::shared_ptr<const AnimationClip>> kept;
    for (auto& c : clips) {
        bool taken = std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k->name == c->name; });
        if (taken) ctx.error("two clips are named \"" + c->name + "\"; the first one counts");
        else kept.push_back(c);
    }
    clips = std::move(kept);
}

// Names a controller gives twice: the first one is what every lookup finds.
void reportRepeatedNames(const AnimatorController& c, LoadContext& ctx) {
    // Each later repeat is reported once: three parameters with one name give two errors. Nothing
    // is removed, as lookups stop at the first match anyway.
    for (size_t i = 0; i < c.parameters.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (c.parameters[j].name == c.parameters[i].name) {
                ctx.error("two parameters are named \"" + c.parameters[i].name + "\"; the first one counts");
                break;
            }
    for (auto& l : c.layers)
        for (size_t i = 0; i < l.states.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (l.states[j].name == l.states[i].name) {
                    ctx.error("layer \"" + l.name + "\" has two states named \"" + l.states[i].name +
                              "\"; the first one counts");
                    break;
                }
}

}  // namespace

// JSON text assets that are clip lists ({"clips": [...]}) or animator controllers ({"layers":
// [...]}) are read as the facility reads them.
int checkAnimationFiles(World& w) {
    int errors = 0;
    for (auto& key : w.resources().list("", {".json"})) {
        auto text = w.resources().loadText(key);
        // The table sheets under Json/ are the sheet check's.
        if (!text || text->extension != ".json" || key.rfind("Json/", 0) == 0) continue;
        LoadContext ctx;
        ctx.file = "text asset '" + key + "'";
        auto doc = ContentReader::parse(text->text, ctx);
        // Syntax errors are counted right away because the next steps may skip the document.
        errors += ctx.errors;
        if (!doc || !doc->is_object()) continue;
        // The count starts again at zero, or the errors added above would be counted a second time
        // below.
        ctx.errors = 0;
        ctx.file = "clip list '" + key + "'";
        // A document with neither a "clips" nor a "layers" array is some other kind of JSON and
        // passes without an error. If both are there, it is read as a clip list.
        if (doc->contains("clips") && (*doc)["clips"].is_array()) {
            auto clips = readClipList(*doc, ctx);
            keepFirstOfEachName(clips, ctx);
        } else if (doc->contains("layers") && (*doc)["layers"].is_array()) {
            AnimatorController c;
            ctx.file = "animator controller '" + key + "'";
            if (c.read(*doc, ctx)) reportRepeatedNames(c, ctx);
        }
        errors += ctx.errors;
    }
    return errors;
}

AnimationSystem::AnimationSystem(World& w) : world_(w) {
    // The hook keeps a bare pointer to this object, so it must not run after the system is gone.
    world_.addHook(Phase::Animation, hookOrder::kAnimation, [this] { tick(); });
}

AnimationSystem::~AnimationSystem() = default;

AnimationSystem& AnimationSystem::of(World& w) { return w.service<AnimationSystem>(); }

void AnimationSystem::add(Animation* a) { addOnce(animations_, a); }
void AnimationSystem::remove(Animation* a) { std::erase(animations_, a); }
void AnimationSystem::add(Animator* a) { addOnce(animators_, a); }
void AnimationSystem::remove(Animator* a) { std::erase(animators_, a); }

const std::vector<std::shared_ptr<const AnimationClip>>& AnimationSystem::clipList(const std::string& path) {
    if (auto it = clipLists_.find(path); it != clipLists_.end()) return it->second;
    // The entry is made before loading, so a missing or broken list is remembered as empty and
    // neither read nor reported again.
    auto& out = clipLists_[path];
    LoadContext ctx;
    if (auto doc = readAsset(world_, path, "clip list", ctx)) {
        out = readClipList(*doc, ctx);
        keepFirstOfEachName(out, ctx);
    }
    // Later calls return from the cache above, so each path adds its errors to the world once.
    world_.addContentErrors(ctx.errors);
    return out;
}

std::shared_ptr<const AnimatorController> AnimationSystem::controller(const std::string& path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    // A controller that fails leaves a null entry, which later calls get back without another
    // attempt.
    auto& slot = controllers_[path];
    LoadContext ctx;
    auto doc = readAsset(world_, path, "animator controller", ctx);
    if (!doc) {
        world_.addContentErrors(ctx.errors);
        return slot;
    }
    auto c = std::make_shared<AnimatorController>();
    bool ok = c->read(*doc, ctx);
    // Repeated names count as content errors but do not reject the controller.
    if (ok) reportRepeatedNames(*c, ctx);
    world_.addContentErrors(ctx.errors);
    if (ok) slot = std::move(c);
    return slot;
}

// Animators that give the same name share one Avatar, made on first use. The system keeps
// ownership; an empty name gives null.
Avatar* AnimationSystem::avatar(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& slot = avatars_[name];
    if (!slot) slot = std::make_unique<Avatar>(name);
    return slot.get();
}

void AnimationSystem::tick() {
    double dt = world_.clock().deltaTime();
    // A step can enable, disable or destroy components and so change the list, hence the walk over
    // a copy. One added during the walk waits for the next tick.
    ticking_.assign(animations_.begin(), animations_.end());
    // The test comes right before each step, so a component that an earlier one switched off in
    // this tick is skipped.
    for (auto& a : ticking_)
        if (a && a->isActiveAndEnabled()) a->step(dt);
    ticking_.clear();
    // Copied only after the clips have stepped, so an Animator enabled by a clip event still steps
    // in this tick.
    tickingAnimators_.assign(animators_.begin(), animators_.end());
    for (auto& a : tickingAnimators_)
        if (a && a->isActiveAndEnabled()) a->step(dt);
    tickingAnimators_.clear();
}

}  // namespace engine
