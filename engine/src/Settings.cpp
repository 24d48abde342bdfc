#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

// Stored as {"key": {"i": 1}} / {"f": 1.5} / {"s": "text"}.
void Settings::open(const std::filesystem::path& file) {
    file_ = file;
    data_ = Json::object();
    dirty_ = false;
    auto text = files::read(file);
    if (!text) return;
    Json doc = Json::parse(*text, nullptr, false);
    bool ok = doc.is_object();
    if (ok)
        for (auto& [k, v] : doc.items())
            if (!v.is_object() || v.size() != 1 ||
                !((v.contains("i") && v["i"].is_number_integer()) || (v.contains("f") && v["f"].is_number()) ||
                  (v.contains("s") && v["s"].is_string())))
                ok = false;
    if (!ok) {
        auto aside = files::keepAside(file);
        ELOG_ERROR("settings file {} is corrupt; kept as {} and read as empty", file.string(),
                   aside ? aside->string() : std::string("(could not move)"));
        return;
    }
    data_ = std::move(doc);
}

int Settings::getInt(const std::string& key, int def) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->contains("i")) return def;
    return (*it)["i"].get<int>();
}

float Settings::getFloat(const std::string& key, float def) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->contains("f")) return def;
    return (*it)["f"].get<float>();
}

std::string Settings::getString(const std::string& key, const std::string& def) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->contains("s")) return def;
    return (*it)["s"].get<std::string>();
}

void Settings::setInt(const std::string& key, int v) {
    data_[key] = Json{{"i", v}};
    dirty_ = true;
}
void Settings::setFloat(const std::string& key, float v) {
    data_[key] = Json{{"f", v}};
    dirty_ = true;
}
void Settings::setString(const std::string& key, const std::string& v) {
    data_[key] = Json{{"s", v}};
    dirty_ = true;
}

bool Settings::hasKey(const std::string& key) const { return data_.contains(key); }

void Settings::deleteKey(const std::string& key) {
    if (data_.erase(key) > 0) dirty_ = true;
}

void Settings::deleteAll() {
    data_ = Json::object();
    dirty_ = true;
}

bool Settings::save() {
    if (file_.empty()) return false;
    if (!files::writeAtomic(file_, data_.dump() + "\n")) return false;
    dirty_ = false;
    return true;
}

}  // namespace engine
