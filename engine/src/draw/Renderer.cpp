/*
 * Keeps one renderer for the current world; it redraws a canvas by running passes in order and
 * saves the screenshots asked for. Two world hooks drive it: the render phase draws when
 * every-frame drawing is on, and the frame's end saves waiting requests, drawing first if the
 * canvas is not from this frame. Default passes are copied when a renderer is built, so they must
 * be registered before that.
 */
#include "engine/draw/Renderer.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <map>
#include <memory>

namespace engine::draw {

namespace {
std::vector<std::pair<int, std::function<void(World&, Canvas&)>>>& defaults() {
    static std::vector<std::pair<int, std::function<void(World&, Canvas&)>>> d;
    return d;
}
struct Current {
    World* world = nullptr;
    std::unique_ptr<Renderer> renderer;
};
Current& current() {
    static Current c;
    return c;
}
}  // namespace

void Renderer::addDefaultPass(int order, std::function<void(World&, Canvas&)> pass) {
    defaults().push_back({order, std::move(pass)});
}

Renderer& Renderer::of(World& w) {
    auto& c = current();
    // Another world replaces the renderer. The shutdown handler destroys it because its destructor
    // still calls removeHook on the world.
    if (c.world != &w || !c.renderer) {
        c.renderer.reset();
        c.renderer = std::make_unique<Renderer>(w);
        c.world = &w;
        w.shutdownEvent().add([] {
            auto& cur = current();
            cur.renderer.reset();
            cur.world = nullptr;
        });
    }
    return *c.renderer;
}

Renderer::Renderer(World& w) : world_(w), canvas_(w.screen().width, w.screen().height) {
    for (auto& [order, pass] : defaults()) {
        // A copy, so the pass does not depend on the defaults vector, which may reallocate.
        auto fn = pass;
        addPass(order, [this, fn](Canvas& c) { fn(world_, c); });
    }
    renderHook_ = w.addHook(Phase::Render, [this] { renderPhase(); });
    endHook_ = w.addHook(Phase::FrameEnd, [this] { frameEnd(); });
}

Renderer::~Renderer() {
    world_.removeHook(renderHook_);
    world_.removeHook(endHook_);
}

void Renderer::addPass(int order, Pass p) {
    passes_.push_back({order, std::move(p)});
    // Stable: passes of equal order run in the order they were added.
    std::stable_sort(passes_.begin(), passes_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Renderer::drawFrame() {
    const Screen& s = world_.screen();
    if (canvas_.width() != s.width || canvas_.height() != s.height) canvas_.resize(s.width, s.height);
    canvas_.setClip(std::nullopt);
    canvas_.clear(background);
    for (auto& [order, pass] : passes_) {
        // Reset each time, so a clip left by one pass does not cut the next.
        canvas_.setClip(std::nullopt);
        pass(canvas_);
    }
    canvas_.setClip(std::nullopt);
    ++drawn_;
    lastDrawnFrame_ = world_.clock().frameCount();
}

void Renderer::captureScreenshot(const std::string& file, int superSize) {
    std::filesystem::path p(file);
    if (p.is_relative()) p = world_.storageDir() / p;
    requests_.push_back({p, std::max(1, superSize)});
}

void Renderer::renderPhase() {
    if (everyFrame_) drawFrame();
}

void Renderer::frameEnd() {
    if (requests_.empty()) return;
    if (lastDrawnFrame_ != world_.clock().frameCount()) drawFrame();
    // Requests are taken out before saving, so each is tried once, even if the save fails.
    auto reqs = std::move(requests_);
    requests_.clear();
    for (auto& r : reqs) {
        if (canvas_.savePng(r.file, r.superSize)) {
            written_.push_back(r.file);
            ELOG_INFO("screenshot {}", r.file.string());
        }
    }
}

}  // namespace engine::draw
