#include "engine/draw/FrameRenderer.h"

#include "engine/HookOrder.h"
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
}  // namespace

void FrameRenderer::addDefaultPass(int order, std::function<void(World&, Canvas&)> pass) {
    defaults().push_back({order, std::move(pass)});
}

FrameRenderer& FrameRenderer::of(World& w) { return w.service<FrameRenderer>(); }

FrameRenderer::FrameRenderer(World& w) : world_(w), canvas_(w.screen().width, w.screen().height) {
    for (auto& [order, pass] : defaults()) {
        auto fn = pass;
        addPass(order, [this, fn](Canvas& c) { fn(world_, c); });
    }
    renderHook_ = w.addHook(Phase::Render, hookOrder::kFrameRenderer, [this] { renderPhase(); });
    endHook_ = w.addHook(Phase::FrameEnd, hookOrder::kScreenshots, [this] { frameEnd(); });
}

FrameRenderer::~FrameRenderer() {
    world_.removeHook(renderHook_);
    world_.removeHook(endHook_);
}

void FrameRenderer::addPass(int order, Pass p) {
    passes_.push_back({order, std::move(p)});
    std::stable_sort(passes_.begin(), passes_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void FrameRenderer::drawFrame() {
    const Screen& s = world_.screen();
    if (canvas_.width() != s.width || canvas_.height() != s.height) canvas_.resize(s.width, s.height);
    canvas_.setClip(std::nullopt);
    canvas_.clear(background);
    for (auto& [order, pass] : passes_) {
        canvas_.setClip(std::nullopt);
        pass(canvas_);
    }
    canvas_.setClip(std::nullopt);
    ++drawn_;
    lastDrawnFrame_ = world_.clock().frameCount();
}

void FrameRenderer::captureScreenshot(const std::string& file, int superSize, int shrink) {
    std::filesystem::path p(file);
    if (p.is_relative()) p = world_.storageDir() / p;
    requests_.push_back({p, std::max(1, superSize), std::max(1, shrink)});
}

void FrameRenderer::renderPhase() {
    if (everyFrame_) drawFrame();
}

void FrameRenderer::frameEnd() {
    if (requests_.empty()) return;
    if (lastDrawnFrame_ != world_.clock().frameCount()) drawFrame();
    auto reqs = std::move(requests_);
    requests_.clear();
    for (auto& r : reqs) {
        if (canvas_.savePng(r.file, r.superSize, r.shrink)) {
            written_.push_back(r.file);
            ELOG_INFO("screenshot {}", r.file.string());
        }
    }
}

}  // namespace engine::draw
