/*
 * Stores typed key-value settings in memory as JSON and writes them to one file. open() replaces
 * the memory with the file's content, or starts empty and puts the file aside if it is unusable.
 * Setters and deletions only mark the store as changed; save() or saveChanges() must follow for
 * the file to be written.
 */
#include "engine/Settings.h"

#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Describe.h"

namespace engine {

namespace {

// One stored value: exactly one of "i" (an int), "f" (a float) or "s" (a text).
bool validEntry(const std::string& key, const Json& v, LoadContext& ctx) {
    ContentReader r(v, ctx, key);
    // The size test also rejects an entry with two kinds, such as {"i": 1, "f": 2.0}.
    if (!r.valid() || v.size() != 1) return false;
    if (r.has("i")) return r.get<int>("i").has_value();
    if (r.has("f")) return r.get<float>("f").has_value();
    if (r.has("s")) return r.get<std::string>("s").has_value();
    return false;
}

// Kinds are not converted: a key stored as {"i": 1} gives getFloat its default, just as a missing
// key does.
template <class T>
T stored(const Json& data, const std::string& key, const char* kind, T def) {
    auto it = data.find(key);
    if (it == data.end() || !it->contains(kind)) return def;
    T out;
    LoadContext quiet;
    return FieldCodec<T>::read((*it)[kind], out, quiet) ? out : def;
}

}  // namespace

Settings::Settings() : data_(std::make_unique<Json>(Json::object())) {}

Settings::~Settings() = default;

// Stored as {"key": {"i": 1}} / {"f": 1.5} / {"s": "text"}.
void Settings::open(const std::filesystem::path& file) {
    file_ = file;
    (*data_) = Json::object();
    // Changes to the earlier store that were not saved are gone from here on.
    dirty_ = false;
    failedSinceChange_ = false;
    // A named pipe would block the read for ever; a folder reads as nothing.
    if (auto what = files::notRegularFile(file)) return keepAside("it is " + *what + ", not a file");
    std::error_code ec;
    // A missing file is normal, as on a first run: the store stays empty and nothing is logged.
    if (!std::filesystem::exists(file, ec)) return;
    auto text = files::read(file);
    if (!text) return keepAside("it cannot be read");
    if (text->empty()) {
        ELOG_WARN("settings file {} is empty; read as empty", file.string());
        return;
    }
    LoadContext ctx;
    ctx.file = file.string();
    auto doc = ContentReader::parse(*text, ctx);
    // One invalid entry rejects the whole file, but the loop still goes through the rest, so each
    // entry is checked against ctx.
    bool ok = doc && doc->is_object();
    if (ok)
        for (auto& [k, v] : doc->items())
            if (!validEntry(k, v, ctx)) ok = false;
    if (!ok) return keepAside("it is corrupt");
    (*data_) = std::move(*doc);
}

// Leaves data_ alone: open() has already emptied it, so the store is usable whether or not the
// file could be moved.
void Settings::keepAside(const std::string& why) {
    auto aside = files::keepAside(file_);
    ELOG_ERROR("settings file {}: {}; kept as {} and read as empty", file_.string(), why,
               aside ? aside->string() : std::string("(could not move)"));
}

int Settings::getInt(const std::string& key, int def) const { return stored((*data_), key, "i", def); }

float Settings::getFloat(const std::string& key, float def) const { return stored((*data_), key, "f", def); }

std::string Settings::getString(const std::string& key, const std::string& def) const {
    return stored((*data_), key, "s", def);
}

void Settings::setInt(const std::string& key, int v) { put(key, Json{{"i", v}}); }
void Settings::setFloat(const std::string& key, float v) { put(key, Json{{"f", v}}); }
void Settings::setString(const std::string& key, const std::string& v) { put(key, Json{{"s", v}}); }

// Setting the value a key already holds changes nothing, so it writes nothing.
void Settings::put(const std::string& key, Json entry) {
    if (auto it = data_->find(key); it != data_->end() && *it == entry) return;
    (*data_)[key] = std::move(entry);
    changed();
}

bool Settings::hasKey(const std::string& key) const { return (*data_).contains(key); }

void Settings::deleteKey(const std::string& key) {
    if ((*data_).erase(key) > 0) changed();
}

void Settings::deleteAll() {
    if (data_->empty()) return;
    (*data_) = Json::object();
    changed();
}

// Many deletions count as one change, and none if no key matches. An empty prefix matches every
// key.
void Settings::deleteAllStartingWith(const std::string& prefix) {
    bool any = false;
    for (auto it = data_->begin(); it != data_->end();) {
        if (it.key().starts_with(prefix)) {
            // erase() returns the next entry; advancing the old iterator after it would be
            // invalid.
            it = data_->erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    if (any) changed();
}

void Settings::changed() {
    dirty_ = true;
    // A new change allows saveChanges() one more try after a failed write.
    failedSinceChange_ = false;
}

// Suits frequent calls: it writes only after a change, and after a failure it waits for the next
// change instead of trying each time. A direct save() still tries at once.
void Settings::saveChanges() {
    if (!dirty_ || failedSinceChange_) return;
    if (!save()) failedSinceChange_ = true;
}

bool Settings::save() {
    // No file has been opened yet, so there is nowhere to write.
    if (file_.empty()) return false;
    // The store holds the device's login: only its owner may read the file.
    if (!files::writeAtomic(file_, data_->dump() + "\n", 0600)) return false;
    // Cleared only once the write has succeeded, so after a failure the changes still count as
    // unsaved.
    dirty_ = false;
    return true;
}

}  // namespace engine
