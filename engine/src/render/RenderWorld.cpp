/*
 * Keeps the cameras, renderers, settings and loaded materials of one world. Cameras enter and
 * leave the list as they are enabled and disabled; the pointers are not owned, so each must be
 * removed before its object dies. Materials are read on first request and then shared by path.
 */
#include "engine/render/RenderWorld.h"

#include "engine/ContentChecks.h"
#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/Describe.h"
#include "engine/Json.h"

#include <algorithm>

namespace engine {

RenderWorld& RenderWorld::of(World& w) { return w.service<RenderWorld>(); }

// Adding twice has no effect, so a camera never appears twice in the sorted list.
void RenderWorld::add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderWorld::remove(Camera* c) { std::erase(cameras_, c); }
void RenderWorld::add(Renderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void RenderWorld::remove(Renderer* r) { std::erase(renderers_, r); }

// Sorts a copy by rising depth, so callers may add or remove cameras while looping over it. Equal
// depths are ordered by sequence number.
std::vector<Camera*> RenderWorld::cameras() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->sequence() < b->sequence();
    });
    return out;
}

// Callers asking for the same path share one object, so a change made by one shows for the others.
// Failures are not cached: the next request reads the file and counts its errors again.
std::shared_ptr<Material> RenderWorld::material(const std::string& path) {
    if (auto it = materials_.find(path); it != materials_.end()) return it->second;
    auto file = world_.resources().findFile(path, {".mat"});
    if (!file) {
        ELOG_ERROR("material '{}' does not exist", path);
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = "material " + file->string();
    auto text = files::read(*file);
    if (!text) ctx.error("cannot be read");
    auto doc = text ? ContentReader::parse(*text, ctx) : std::nullopt;
    auto m = std::make_shared<Material>(file->stem().string());
    bool ok = doc && m->read(*doc, ctx);
    // Counted before the early return, so a material that fails to load still shows up in the
    // world's total.
    world_.addContentErrors(ctx.errors);
    if (!ok) return nullptr;
    materials_[path] = m;
    return m;
}

// Every material file under Resources.
int checkMaterials(World& w) {
    int errors = 0;
    // A material that is already cached loaded without errors, so skipping its file here loses
    // none.
    for (auto& path : w.resources().list("", {".mat"}))
        errors += countContentErrors(w, [&] { RenderWorld::of(w).material(path); });
    return errors;
}

// The settings belong to the current world, so the reference must not outlive it.
RenderSettings& RenderSettings::current() { return RenderWorld::of(World::current()).settings; }

}  // namespace engine
