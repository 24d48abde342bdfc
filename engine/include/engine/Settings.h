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
    // Reads the file; a corrupt file is logged, kept aside and read as empty.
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
    // Writes the whole store. False when the write failed (logged); the old file stays.
    bool save();
    bool dirty() const { return dirty_; }

private:
    std::filesystem::path file_;
    std::unique_ptr<Json> data_;  // a JSON object
    bool dirty_ = false;
};

}  // namespace engine
