#pragma once
// Draws frames from the scene state into a software canvas: world passes (through the world
// cameras) and then the UI, in the order of their pass numbers. Frames are drawn only when
// something needs one: the window, or a screenshot.
#include "engine/draw/Canvas.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace engine::draw {

class PictureWriter;

class FrameRenderer {
public:
    using Pass = std::function<void(Canvas&)>;
    // Pass numbers: world passes below 1000, the UI at 1000 and above, the immediate-mode GUI last.
    static constexpr int kWorldPass = 100;
    static constexpr int kUiPass = 1000;
    static constexpr int kImmediateGuiPass = 2000;  // above the UI

    explicit FrameRenderer(World& w);
    ~FrameRenderer();
    // The renderer of the running world, made on first use.
    static FrameRenderer& of(World& w);
    // Passes every renderer gets when it is made (the UI and world drawers add theirs here).
    static void addDefaultPass(int order, std::function<void(World&, Canvas&)> pass);

    World& world() { return world_; }
    // The last frame drawn (drawn again when its pixels went with a screenshot).
    Canvas& canvas();
    void addPass(int order, Pass p);
    Color background = Color(0.12f, 0.12f, 0.14f, 1.0f);

    // Clears and runs every pass at the screen's size.
    void drawFrame();
    int64_t framesDrawn() const { return drawn_; }

    // A screenshot of this frame, written at its end (after every pass has drawn). A relative
    // name is placed in the storage folder. The picture is enlarged by superSize, or shrunk by
    // shrink (block averages).
    void captureScreenshot(const std::string& file, int superSize = 1, int shrink = 1);
    // Draw every frame (the window needs it); the frame is then also what screenshots take.
    void setDrawEveryFrame(bool on) { everyFrame_ = on; }
    // The screenshots written so far, in the order they were asked for (waits for the ones
    // still being written).
    std::vector<std::filesystem::path> writtenShots();
    // Renderers made from now on hand their screenshots to a worker thread (PictureWriter)
    // instead of writing them before the frame ends: "screenshot FILE" is logged when the frame
    // is handed over, a failure when a later frame ends, and the renderer's end (the world's
    // shutdown) waits for every picture. Off unless set (the game binary sets it).
    static void setBackgroundWriting(bool on);

private:
    struct Request {
        std::filesystem::path file;
        int superSize;
        int shrink;
    };
    void renderPhase();
    void frameEnd();
    void handOver(const std::vector<Request>& reqs);
    void reportFailures();
    World& world_;
    Canvas canvas_;
    std::vector<std::pair<int, Pass>> passes_;
    std::vector<Request> requests_;
    std::unique_ptr<PictureWriter> writer_;  // set when writing in the background
    std::vector<std::filesystem::path> written_;
    bool everyFrame_ = false;
    bool handedOver_ = false;  // the canvas's pixels went with a picture
    int64_t drawn_ = 0;
    int64_t lastDrawnFrame_ = -1;
    uint64_t renderHook_ = 0, endHook_ = 0;
};

}  // namespace engine::draw
