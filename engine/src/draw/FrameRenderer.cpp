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
    if (writer_) {
        handOver(reqs);
        return;
    }
    for (const Request& r : reqs)
        if (canvas_.savePng(r.file, r.superSize, r.shrink)) {
            written_.push_back(r.file);
            ELOG_INFO("screenshot {}", r.file.string());
        }
}

// The frame's pictures are made, then handed over in the order they were asked for. A shrunk
// one is shrunk here (a quarter of the frame waits instead of all of it). When no window shows
// the canvas, the frame's last full-size picture takes the canvas's own pixels once the others
// have read them, and the canvas goes on in a written picture's memory; the others are copies.
void FrameRenderer::handOver(const std::vector<Request>& reqs) {
    size_t taker = reqs.size();
    if (!everyFrame_)
        for (size_t i = 0; i < reqs.size(); ++i)
            if (reqs[i].shrink <= 1) taker = i;
    writer_->waitForRoom();
    std::vector<uint32_t> spare = writer_->spareBuffer();  // for the taken canvas, else the first
    std::vector<PictureWriter::Picture> pictures;
    for (size_t i = 0; i < reqs.size(); ++i) {
        const Request& r = reqs[i];
        PictureWriter::Picture& p =
            pictures.emplace_back(PictureWriter::Picture{r.file, {}, canvas_.width(), canvas_.height(), r.superSize, 1});
        if (i == taker) continue;
        std::vector<uint32_t> memory = taker < reqs.size() ? std::vector<uint32_t>{} : std::exchange(spare, {});
        if (r.shrink > 1) {
            Canvas small = canvas_.shrunk(r.shrink, std::move(memory));
            p.width = small.width();
            p.height = small.height();
            p.pixels = std::move(small.pixels());
        } else {
            p.pixels = std::move(memory);
            p.pixels.assign(canvas_.pixels().begin(), canvas_.pixels().end());
        }
    }
    if (taker < reqs.size()) {
        spare.resize(canvas_.pixels().size());  // drawn over whole before it is read again
        pictures[taker].pixels = std::exchange(canvas_.pixels(), std::move(spare));
        handedOver_ = true;
    }
    for (auto& p : pictures) {
        const std::filesystem::path file = p.file;
        writer_->write(std::move(p));
        written_.push_back(file);
        ELOG_INFO("screenshot {}", file.string());
    }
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
