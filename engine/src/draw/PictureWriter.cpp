#include "engine/draw/PictureWriter.h"

#include "PngWriter.h"
#include "engine/draw/Canvas.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::draw {

struct PictureWriter::State {
    size_t maxWaiting;
    std::mutex mutex;
    std::condition_variable wake;     // the worker: a picture or the end
    std::condition_variable settled;  // the owner: room in the queue, or nothing left
    std::deque<Picture> queue;
    std::vector<std::vector<uint32_t>> spare;
    std::vector<Failure> failures;
    bool busy = false;      // the worker holds a picture taken off the queue
    bool stopping = false;  // no more pictures come
    std::thread worker;
};

namespace {

// Writes one picture; false with `error` set when it could not be written.
bool writePicture(PictureWriter::Picture& p, std::string& error) {
    if (p.shrink <= 1)
        return PngWriter::write(p.file, p.pixels.data(), p.width, p.height, std::max(1, p.superSize), error);
    const Canvas small = Canvas(p.width, p.height, std::move(p.pixels)).shrunk(p.shrink);
    return PngWriter::write(p.file, small.pixels().data(), small.width(), small.height(), std::max(1, p.superSize),
                            error);
}

}  // namespace

PictureWriter::PictureWriter(size_t maxWaiting) : s_(std::make_unique<State>()) {
    s_->maxWaiting = std::max<size_t>(1, maxWaiting);
}

PictureWriter::~PictureWriter() {
    {
        std::lock_guard<std::mutex> lock(s_->mutex);
        s_->stopping = true;
    }
    s_->wake.notify_one();
    if (s_->worker.joinable()) s_->worker.join();
}

void PictureWriter::write(Picture picture) {
    std::unique_lock<std::mutex> lock(s_->mutex);
    s_->settled.wait(lock, [this] { return s_->queue.size() < s_->maxWaiting; });
    s_->queue.push_back(std::move(picture));
    if (!s_->worker.joinable()) s_->worker = std::thread([this] { run(); });
    lock.unlock();
    s_->wake.notify_one();
}

void PictureWriter::waitForRoom() {
    std::unique_lock<std::mutex> lock(s_->mutex);
    s_->settled.wait(lock, [this] { return s_->queue.size() < s_->maxWaiting; });
}

void PictureWriter::finish() {
    std::unique_lock<std::mutex> lock(s_->mutex);
    s_->settled.wait(lock, [this] { return s_->queue.empty() && !s_->busy; });
}

std::vector<PictureWriter::Failure> PictureWriter::takeFailures() {
    std::lock_guard<std::mutex> lock(s_->mutex);
    return std::exchange(s_->failures, {});
}

std::vector<uint32_t> PictureWriter::spareBuffer() {
    std::lock_guard<std::mutex> lock(s_->mutex);
    if (s_->spare.empty()) return {};
    auto buffer = std::move(s_->spare.back());
    s_->spare.pop_back();
    return buffer;
}

void PictureWriter::run() {
    std::unique_lock<std::mutex> lock(s_->mutex);
    for (;;) {
        s_->wake.wait(lock, [this] { return !s_->queue.empty() || s_->stopping; });
        if (s_->queue.empty()) return;  // stopping, and every picture is written
        Picture p = std::move(s_->queue.front());
        s_->queue.pop_front();
        s_->busy = true;
        lock.unlock();
        std::string error;
        const bool ok = writePicture(p, error);
        p.pixels.resize(p.pixels.capacity());  // here rather than on the frame's thread
        lock.lock();
        if (!ok) s_->failures.push_back({p.file, error});
        // A buffer for the next copy, the largest kept; a shrunk picture's went into its canvas.
        if (s_->spare.empty()) s_->spare.emplace_back();
        if (p.pixels.capacity() > s_->spare.back().capacity()) s_->spare.back() = std::move(p.pixels);
        s_->busy = false;
        s_->settled.notify_all();
    }
}

}  // namespace engine::draw
