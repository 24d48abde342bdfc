#include "engine/draw/FrameRenderer.h"

#include "engine/draw/PictureWriter.h"
#include "engine/HookOrder.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace engine::draw {

namespace {
std::vector<std::pair<int, std::function<void(World&, Canvas&)>>>& defaults() {
    static std::vector<std::pair<int, std::function<void(World&, Canvas&)>>> d;
    return d;
}

// Pictures that may wait while one is written: screenshots come in bursts of a few frames in a
// row, and two waiting let the frames go on through most of them (one more frame's pixels at
// most).
constexpr size_t kPicturesWaiting = 2;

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
    if (backgroundWriting()) writer_ = std::make_unique<PictureWriter>(kPicturesWaiting);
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
    handedOver_ = false;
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
    if (lastDrawnFrame_ != world_.clock().frameCount() || handedOver_) drawFrame();
    auto reqs = std::move(requests_);
    requests_.clear();
    for (size_t i = 0; i < reqs.size(); ++i) {
        const Request& r = reqs[i];
        if (writer_) {
            handOver(r, i + 1 == reqs.size());
        } else if (canvas_.savePng(r.file, r.superSize, r.shrink)) {
            written_.push_back(r.file);
            ELOG_INFO("screenshot {}", r.file.string());
        }
    }
}

// A shrunk picture is shrunk here (a quarter of the frame waits instead of all of it). The last
// full-size picture of a frame takes the canvas's own pixels when no window shows them, the
// canvas going on with a written picture's memory; the others are copies.
void FrameRenderer::handOver(const Request& r, bool last) {
    writer_->waitForRoom();
    PictureWriter::Picture p{r.file, {}, canvas_.width(), canvas_.height(), r.superSize, 1};
    if (r.shrink > 1) {
        Canvas small = canvas_.shrunk(r.shrink, writer_->spareBuffer());
        p.width = small.width();
        p.height = small.height();
        p.pixels = std::move(small.pixels());
    } else if (last && !everyFrame_) {
        std::vector<uint32_t> next = writer_->spareBuffer();
        next.resize(canvas_.pixels().size());  // drawn over whole before it is read again
        p.pixels = std::exchange(canvas_.pixels(), std::move(next));
        handedOver_ = true;
    } else {
        p.pixels = writer_->spareBuffer();
        p.pixels.assign(canvas_.pixels().begin(), canvas_.pixels().end());
    }
    writer_->write(std::move(p));
    written_.push_back(r.file);
    ELOG_INFO("screenshot {}", r.file.string());
}

Canvas& FrameRenderer::canvas() {
    if (handedOver_) drawFrame();  // its pixels went with a picture: the same frame again
    return canvas_;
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
