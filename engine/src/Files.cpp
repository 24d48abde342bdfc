/*
 * File helpers built on POSIX calls and std::filesystem. Writes go to a temporary file beside the
 * target, are flushed, and then renamed over it, so a reader sees the old content or the new but
 * no mixture. Temporaries orphaned by an interruption are recognised by their name pattern and
 * removed by a separate sweep. Failures come back as false or nullopt, and the callers decide what
 * follows.
 */
#include "engine/Files.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::files {

namespace {
// One write() may take fewer bytes than asked, so the loop advances by what was accepted until
// nothing is left. Empty data succeeds at once.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the directory, so the directory itself is flushed for the new name to survive a
// power loss. This is best effort: a failure here is not reported. An empty path means the current
// directory.
void syncDir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool writeAtomic(const fs::path& path, std::string_view data, unsigned mode) {
    fs::path dir = path.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    // The temporary shares the target's directory because rename() cannot cross file systems. A
    // change to this pattern must be matched in isTemporaryName, or leftovers will stay.
    std::string tmpl = (dir / ("." + path.filename().string() + ".tmpXXXXXX")).string();
    // mkstemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());
    // mkstemp creates the file readable by its owner alone; fchmod applies the requested mode
    // without the umask.
    if (fd >= 0) ::fchmod(fd, static_cast<mode_t>(mode));
    if (fd < 0) {
        ELOG_ERROR("cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    std::string tmp(buf.data());
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    // close() stands left of && so that the descriptor is released even when the write has already
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        ELOG_ERROR("cannot write {}: {}; the previous file is kept", path.string(), std::strerror(err));
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        ELOG_ERROR("cannot replace {}: {}; the previous file is kept", path.string(), std::strerror(err));
        return false;
    }
    syncDir(dir);
    return true;
}

namespace {
// The name `writeAtomic` gives its temporary file: "." NAME ".tmp" and six letters or digits.
bool isTemporaryName(const std::string& name) {
    constexpr std::string_view kMark = ".tmp";
    constexpr size_t kSuffix = 6;
    // The shortest match has 12 characters, such as ".a.tmpAb12Cd", where the mark begins at index
    // 2.
    if (name.size() < 1 + 1 + kMark.size() + kSuffix || name[0] != '.') return false;
    size_t mark = name.size() - kSuffix - kMark.size();
    if (name.compare(mark, kMark.size(), kMark) != 0) return false;
    for (size_t i = mark + kMark.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
}  // namespace

// Files are matched by name alone, so a write still in progress in dir would match too; run this
// before such writes start. A directory that cannot be opened gives 0.
size_t removeStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    size_t removed = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryName(it->path().filename().string())) continue;
        std::error_code kind;
        // is_regular_file follows links, so links need a test of their own to be left alone.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (fs::remove(it->path(), kind)) ++removed;
    }
    if (removed > 0)
        ELOG_INFO("removed {} temporary file{} left by interrupted writes in {}", removed, removed == 1 ? "" : "s",
                  dir.string());
    return removed;
}

// One read of the size the file has, then on until its end (a file may grow meanwhile, and some
// report no size).
std::optional<std::string> read(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string text;
    size_t filled = 0;
    // The extra byte leaves room for the read that finds the end: a 100-byte file gets a 101-byte
    // buffer, the first read fills 100, and the next returns 0 without the buffer doubling.
    text.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? size_t(st.st_size) + 1 : 4096);
    for (;;) {
        if (filled == text.size()) text.resize(text.size() * 2);
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += size_t(got);
    }
    ::close(fd);
    text.resize(filled);
    return text;
}

// Renames to the first free number, from ".corrupt-1" to ".corrupt-999", so earlier copies are
// kept. The result is the new path, or nullopt if the rename fails or every number is taken.
std::optional<fs::path> keepAside(const fs::path& path) {
    std::error_code ec;
    for (int i = 1; i < 1000; ++i) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(i);
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) {
            ELOG_ERROR("cannot move {} aside: {}", path.string(), ec.message());
            return std::nullopt;
        }
        return target;
    }
    return std::nullopt;
}

std::optional<std::string> notRegularFile(const fs::path& path) {
    std::error_code ec;
    // The link itself is examined first, which tells a path that does not exist (no complaint)
    // from a link whose target is gone.
    const fs::file_status link = fs::symlink_status(path, ec);
    if (link.type() == fs::file_type::not_found) return std::nullopt;
    const fs::file_status target = fs::status(path, ec);
    switch (target.type()) {
        case fs::file_type::regular: return std::nullopt;
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::not_found: return "a link to nothing";
        default: return "something that is not a file";
    }
}

fs::path defaultStorageDir() {
    // A variable that is set but empty counts as unset. The last fallback is relative to the
    // working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "morvane";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "morvane";
    return fs::path("morvane-data");
}

}  // namespace engine::files
