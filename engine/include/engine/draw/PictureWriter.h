#pragma once
// Pictures encoded and written on one worker thread, so the frame loop does not wait for them.
// Each picture is a copy of a frame's pixels; they are written in the order they were handed
// over, each file whole (a temporary file beside it, renamed), and the same pixels always give
// the same bytes, so a run's files do not depend on the thread's timing. At most `maxWaiting`
// pictures wait at a time: handing over one more waits for the worker, so the copies never
// pile up. The worker starts with the first picture; the writer's end waits for every picture.
// Nothing here logs: failures are kept for the owner to report on its own thread.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::draw {

class PictureWriter {
public:
    struct Picture {
        std::filesystem::path file;
        std::vector<uint32_t> pixels;  // 0xAARRGGBB, row 0 at the top
        int width = 0, height = 0;
        int superSize = 1;  // each pixel written as a block this wide
        int shrink = 1;     // or each block this wide averaged into one pixel first
    };
    struct Failure {
        std::filesystem::path file;
        std::string error;
    };

    explicit PictureWriter(size_t maxWaiting = 1);
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Hands a picture to the worker; waits first while `maxWaiting` pictures wait.
    void write(Picture picture);
    // Waits while `maxWaiting` pictures wait: the next `write` then hands over at once (so a
    // frame's pixels are copied, or taken, only once there is room for them).
    void waitForRoom();
    // Returns once every picture handed over is written (or has failed).
    void finish();
    // The pictures that could not be written since the last call, in order.
    std::vector<Failure> takeFailures();
    // A pixel buffer a written picture left behind (empty when none), as many pixels as it has
    // room for (their values left over): the next frame copied or drawn into it reuses its
    // memory, and taking fewer pixels of it writes nothing.
    std::vector<uint32_t> spareBuffer();

private:
    struct State;
    void run();
    std::unique_ptr<State> s_;
};

}  // namespace engine::draw
