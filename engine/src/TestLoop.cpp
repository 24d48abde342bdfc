/*
 * Drives a World frame by frame for a test. Folders the options leave empty are made fresh and
 * belong to the loop, which deletes them after the world is gone; folders passed in are left
 * alone.
 */
#include "engine/TestLoop.h"

#include "engine/Files.h"

#include <unistd.h>

#include <atomic>

namespace engine {

namespace fs = std::filesystem;

namespace {
// The process id and the counter keep folder names apart, between processes and between loops in
// one process.
fs::path freshDir(const char* what) {
    static std::atomic<int> n{0};
    fs::path p = fs::temp_directory_path() /
                 ("morvane-" + std::string(what) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}
}  // namespace

TestLoop::TestLoop(TestLoopOptions opts) {
    if (opts.contentRoot.empty()) {
        content_ = freshDir("content");
        ownContent_ = true;
    } else {
        content_ = opts.contentRoot;
    }
    if (opts.storageDir.empty()) {
        storage_ = freshDir("storage");
        ownStorage_ = true;
    } else {
        storage_ = opts.storageDir;
    }
    WorldConfig cfg;
    cfg.contentRoot = content_;
    cfg.storageDir = storage_;
    cfg.seed = opts.seed;
    cfg.startDate = opts.startDate;
    cfg_ = cfg;
    world_ = std::make_unique<World>(cfg);
}

void TestLoop::restart() {
    // The old world has to go first: its shutdown saves the settings that the new one opens, and
    // two worlds at once are an error.
    world_.reset();
    world_ = std::make_unique<World>(cfg_);
}

TestLoop::~TestLoop() {
    world_.reset();
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (ownStorage_) fs::remove_all(storage_, ec);
    if (ownContent_) fs::remove_all(content_, ec);
}

void TestLoop::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->frame();
}

void TestLoop::stepSeconds(double seconds) { world_->frame(seconds); }

// The condition is also tested after the last frame, so a maxFrames of 0 still tests it once.
bool TestLoop::stepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        world_->frame();
    }
    return pred();
}

void TestLoop::writeContent(const std::string& relPath, const std::string& text) {
    files::writeAtomic(content_ / relPath, text);
    world_->resources().rescan();
}

}  // namespace engine
