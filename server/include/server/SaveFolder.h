#pragma once
// The server's save files: one line of JSON each in the storage folder, written whole.
#include "engine/JsonFwd.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

class SaveFolder {
public:
    enum class Shape { Object, Array };
    struct Loaded {
        std::string text;  // the first line as stored
        std::shared_ptr<const engine::Json> json;  // the line parsed, never none
    };

    SaveFolder() = default;
    explicit SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    // The first line without its line break; none when the file is missing or its first line
    // empty (logged). Anything at its place that is no regular file (a folder, a named pipe, a
    // link to nothing) or that cannot be read is kept aside (logged) and none is returned.
    std::optional<std::string> readLine(const std::string& name) const;
    // Writes the text and one line break, atomically. False (logged) when the write failed; the
    // previous file is then untouched.
    bool writeLine(const std::string& name, const std::string& text);
    // The first line parsed. A line that is not JSON of that shape (malformed, a number out of
    // range, nested deeper than `engine::kMaxJsonNesting`) is logged, the file is kept aside under
    // another name and none is returned, as for a missing file.
    std::optional<Loaded> readJson(const std::string& name, Shape shape);
    // Moves a file whose records cannot be loaded aside (logged), so nothing overwrites it.
    void keepAside(const std::string& name, const std::string& why) const;

    // One change: the writes from `beginChange` on are kept together or undone together. Once a
    // write of the change has failed, its later writes are not tried (they answer false).
    void beginChange();
    bool changeFailed() const { return changeFailed_; }
    // True when the open change wrote or tried to write any file.
    bool changeWrote() const { return !journal_.empty() || changeFailed_; }
    // Puts every file the change replaced back as it was before (a file it created is removed)
    // and closes the change. False (logged) when a file could not be put back.
    bool undoChange();
    // Keeps what the change wrote and closes it.
    void endChange();

    // Statistics for the benchmark: writes done and wall time spent in them.
    int writes() const { return writes_; }
    double writeSeconds() const { return writeSeconds_; }

private:
    struct Before {
        std::string name;
        std::optional<std::string> content;  // none: there was no file
        bool replaced = false;  // a write of the change went through
    };
    Before& remember(const std::string& name);

    std::filesystem::path dir_;
    bool changeOpen_ = false;
    bool changeFailed_ = false;
    std::vector<Before> journal_;
    mutable std::set<std::string> emptyLogged_;  // empty files already logged, until written again
    int writes_ = 0;
    double writeSeconds_ = 0;
};

}  // namespace server
