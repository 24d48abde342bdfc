#pragma once
// The key-value settings store (ints, floats, texts), kept as one file in the storage folder.
#include "engine/JsonFwd.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Settings {
public:
    Settings();
    ~Settings();
    // Reads the file. A corrupt file, or anything there that is no file (a folder, a named pipe, a
    // link to nothing) or cannot be read, is logged, kept aside and read as empty; an empty file
    // is logged and read as empty.
    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    // Removes the entries whose keys begin with `prefix`, and no other.
    void deleteAllStartingWith(const std::string& prefix);
    // Writes the whole store. False when the write failed (logged); the old file stays.
    bool save();
    bool dirty() const { return dirty_; }
    // Writes the store when it changed since it was last written. After a failed write it tries
    // again only once the store changes again, so a full disk is not retried every frame. The
    // world calls it at the end of every frame.
    void saveChanges();

private:
    void put(const std::string& key, Json entry);
    void changed();
    void keepAside(const std::string& why);

    std::filesystem::path file_;
    std::unique_ptr<Json> data_;  // a JSON object
    bool dirty_ = false;
    bool failedSinceChange_ = false;
};

}  // namespace engine
