/*
 * Reads and writes save files of one text line each, and can put a group of them back when a write
 * fails. While a change is open, writeLine notes a file's content in journal_ before replacing it,
 * and undoChange writes that content back. The first failed write sets changeFailed_, which
 * refuses further writes until the change ends or a new one begins. A file that is unreadable or
 * of the wrong shape is moved aside if possible and read as missing, so callers get a value or
 * nothing.
 */
#include "server/SaveFolder.h"

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <chrono>
#include <fstream>

namespace server {

std::optional<std::string> SaveFolder::readLine(const std::string& name) const {
    const std::filesystem::path file = path(name);
    // Checked before it is opened: a named pipe would wait for a writer for ever, a folder reads
    // as nothing, and neither could be replaced by a new file.
    if (auto what = engine::files::notRegularFile(file)) {
        keepAside(name, "it is " + *what + ", not a file");
        return std::nullopt;
    }
    // With an error code passed in, exists does not throw; a failed lookup gives false and so
    // counts as missing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        keepAside(name, "it cannot be read");
        return std::nullopt;
    }
    // Text after the first line break is ignored, and a trailing carriage return is dropped so
    // that Windows line ends read the same.
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
        // Logged once, though a start reads the file again until a new one is written.
        if (emptyLogged_.insert(name).second) ELOG_WARN("{} is empty; read as missing", name);
        return std::nullopt;
    }
    return line;
}

bool SaveFolder::writeLine(const std::string& name, const std::string& text) {
    if (changeFailed_) {
        ELOG_ERROR("{} was not saved: an earlier file of the same change could not be", name);
        return false;
    }
    // The old content must be noted before the write below replaces it. The pointer stays valid
    // because nothing is added to journal_ before its last use.
    Before* before = changeOpen_ ? &remember(name) : nullptr;
    std::string data;
    data.reserve(text.size() + 1);
    data += text;
    data += '\n';
    auto t0 = std::chrono::steady_clock::now();
    bool ok = engine::files::writeAtomic(path(name), data);
    writeSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++writes_;
    // After a good write the name is forgotten, so a file found empty later is logged again.
    if (ok) emptyLogged_.erase(name);
    if (!ok) {
        ELOG_ERROR("{} was not saved; the previous file is kept", name);
        if (changeOpen_) changeFailed_ = true;
    } else if (before) {
        before->replaced = true;
    }
    return ok;
}

// The first note for a name wins: when a file is written twice in one change, undo returns to the
// content before the first write. The reference holds only until the next entry is added.
SaveFolder::Before& SaveFolder::remember(const std::string& name) {
    for (auto& b : journal_)
        if (b.name == name) return b;
    // Only a regular file is read back (a named pipe would block the read).
    const bool regular = !engine::files::notRegularFile(path(name));
    journal_.push_back({name, regular ? engine::files::read(path(name)) : std::nullopt});
    return journal_.back();
}

void SaveFolder::beginChange() {
    changeOpen_ = true;
    changeFailed_ = false;
    journal_.clear();
}

// Carries on after a file that fails, so the others are still put back; true means that no restore
// failed.
bool SaveFolder::undoChange() {
    bool whole = true;
    for (auto it = journal_.rbegin(); it != journal_.rend(); ++it) {
        // A file whose write failed still has its previous content, so there is nothing to undo.
        if (!it->replaced) continue;
        std::error_code ec;
        bool ok = it->content ? engine::files::writeAtomic(path(it->name), *it->content)
                              : (std::filesystem::remove(path(it->name), ec), !ec);
        if (!ok) ELOG_ERROR("{} could not be put back as it was before the failed change", it->name);
        whole = whole && ok;
    }
    endChange();
    return whole;
}

void SaveFolder::endChange() {
    changeOpen_ = false;
    changeFailed_ = false;
    journal_.clear();
}

std::optional<SaveFolder::Loaded> SaveFolder::readJson(const std::string& name, Shape shape) {
    auto line = readLine(name);
    if (!line) return std::nullopt;
    std::string why;
    auto parsed = engine::parseJson(*line, &why);
    if (!parsed) {
        keepAside(name, "it is not JSON that can be read: " + why);
        return std::nullopt;
    }
    engine::Json& j = *parsed;
    bool fits = shape == Shape::Object ? j.is_object() : j.is_array();
    if (!fits) {
        keepAside(name, shape == Shape::Object ? "it is not a JSON object" : "it is not a JSON array");
        return std::nullopt;
    }
    // The line is moved out only here, after parsing has finished with it.
    return Loaded{std::move(*line), std::make_shared<const engine::Json>(std::move(j))};
}

void SaveFolder::keepAside(const std::string& name, const std::string& why) const {
    auto aside = engine::files::keepAside(path(name));
    if (aside)
        ELOG_ERROR("{} is corrupt ({}); kept aside as {} and read as missing", name, why,
                   aside->filename().string());
    else
        ELOG_ERROR("{} is corrupt ({}) and could not be moved aside; read as missing", name, why);
}

}  // namespace server
