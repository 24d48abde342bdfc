/*
 * Gives each fuzzing process a folder of its own, named by process id, so parallel runs do not
 * touch each other's save files. The first Sandbox::get() registers the target's modules, then
 * makes the folders; the destructor removes them. The writing, clearing and worldConfig() methods
 * work on those folders, while quietLog() and splitLines() do not depend on them.
 */
#include "FuzzSandbox.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

fs::path baseFolder() {
    if (const char* env = std::getenv("MORVANE_FUZZ_TMP"); env && *env) return env;
    std::error_code ec;
    // /dev/shm may exist without being writable for this user, so both are checked.
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

void writeFile(const fs::path& path, std::string_view text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

Sandbox& Sandbox::get() {
    static Sandbox s;
    return s;
}

Sandbox::Sandbox() {
    registerModules();
    root_ = baseFolder() / ("morvane-fuzz-" + std::to_string(::getpid()));
    content_ = root_ / "content";
    storage_ = root_ / "storage";
    std::error_code ec;
    // A crashed process with the same id may have left its folder behind, and its old saves must
    // not reach this run.
    fs::remove_all(root_, ec);
    fs::create_directories(content_);
    fs::create_directories(storage_);
}

Sandbox::~Sandbox() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void Sandbox::writeContent(const fs::path& rel, std::string_view text) const { writeFile(content_ / rel, text); }

void Sandbox::writeStorage(const fs::path& rel, std::string_view text) const { writeFile(storage_ / rel, text); }

void Sandbox::clearStorage() const {
    std::error_code ec;
    fs::remove_all(storage_, ec);
    fs::create_directories(storage_, ec);
}

engine::WorldConfig Sandbox::worldConfig() const {
    engine::WorldConfig cfg;
    cfg.contentRoot = content_;
    cfg.storageDir = storage_;
    cfg.seed = 1;
    cfg.startDate = "2026-01-01T09:00:00";
    return cfg;
}

void quietLog() {
    static bool once = [] {
        // MORVANE_FUZZ_LOG=1 keeps the console, to read what a saved input does.
        const char* env = std::getenv("MORVANE_FUZZ_LOG");
        engine::log::init("", env && std::string_view(env) == "1");
        return true;
    }();
    (void)once;
    engine::log::clearCaptured();
}

// The lines are views into text, which must outlive them. "a\n\nb" gives "a", "" and "b"; "a\n"
// gives just "a", and empty text gives none.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            out.push_back(text);
            break;
        }
        out.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace fuzz
