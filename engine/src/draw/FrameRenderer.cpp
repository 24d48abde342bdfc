#include "engine/draw/FrameRenderer.h"

#include "engine/draw/PictureWriter.h"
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

bool& backgroundWriting() {
    static bool on = false;
    return on;
}
}  // namespace

void FrameRenderer::setBackgroundWriting(bool on) { backgroundWriting() = on; }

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
    if (backgroundWriting()) writer_ = std::make_unique<PictureWriter>();
}

FrameRenderer::~FrameRenderer() {
    world_.removeHook(renderHook_);
    world_.removeHook(endHook_);
    if (writer_) {
        writer_->finish();
        reportFailures();
    }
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
    if (writer_) reportFailures();
    if (requests_.empty()) return;
    if (lastDrawnFrame_ != world_.clock().frameCount()) drawFrame();
    auto reqs = std::move(requests_);
    requests_.clear();
    for (auto& r : reqs) {
        if (writer_) {
            handOver(r);
        } else if (canvas_.savePng(r.file, r.superSize, r.shrink)) {
            written_.push_back(r.file);
            ELOG_INFO("screenshot {}", r.file.string());
        }
    }
}

// The frame is copied (into the memory of a picture already written, when there is one).
void FrameRenderer::handOver(const Request& r) {
    PictureWriter::Picture p{r.file, writer_->spareBuffer(), canvas_.width(), canvas_.height(), r.superSize, r.shrink};
    p.pixels.assign(canvas_.pixels().begin(), canvas_.pixels().end());
    writer_->write(std::move(p));
    written_.push_back(r.file);
    ELOG_INFO("screenshot {}", r.file.string());
}

void FrameRenderer::reportFailures() {
    for (auto& f : writer_->takeFailures()) {
        ELOG_ERROR("cannot write picture {}{}{}", f.file.string(), f.error.empty() ? "" : ": ", f.error);
        if (auto it = std::find(written_.begin(), written_.end(), f.file); it != written_.end()) written_.erase(it);
    }
}

std::vector<std::filesystem::path> FrameRenderer::writtenShots() {
    if (writer_) {
        writer_->finish();
        reportFailures();
    }
    return written_;
}

}  // namespace engine::draw
