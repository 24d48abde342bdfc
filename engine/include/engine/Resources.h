#pragma once
// Assets under the content's "Resources" folder, found by path without extension
// ("Json/ovrin/12_기타/qdprefab", "QD/Prefab/UI/PopupBase"). Paths are UTF-8.
//
// File kinds by extension: ".prefab" object templates (the scene object-tree form); ".json",
// ".xml", ".txt", ".bytes", ".csv" text assets. Later facilities add their own kinds through
// `findFile`.
#include "engine/JsonFwd.h"
#include "engine/ParsedFiles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextAsset {
    std::string name;       // file name without its last extension
    std::string path;       // resource path without extension
    std::string extension;  // ".json", ".xml", ...
    std::string text;
};

// A parsed object template, ready to instantiate.
struct Template {
    std::string path;
    std::shared_ptr<const Json> root;  // the parsed tree, set once loaded
};

class Resources {
public:
    // Binds to a content root; the index is built at once and sorted.
    void open(const std::filesystem::path& contentRoot);
    const std::filesystem::path& root() const { return resRoot_; }
    // Lists the files again and forgets every cached and parsed one.
    void rescan();

    // None when missing (nothing is logged: callers decide).
    std::shared_ptr<const TextAsset> loadText(const std::string& path);
    std::shared_ptr<const Template> loadTemplate(const std::string& path);
    // Text assets of a folder and its subfolders, sorted by path.
    std::vector<std::shared_ptr<const TextAsset>> loadAllText(const std::string& folder);
    std::vector<std::string> listTemplates(const std::string& folder) const;
    bool exists(const std::string& path) const;
    // The file for a resource path with one of the given extensions (first match in order).
    std::optional<std::filesystem::path> findFile(const std::string& path,
                                                  const std::vector<std::string>& extensions) const;
    // Every resource path with one of the extensions below a folder, sorted.
    std::vector<std::string> list(const std::string& folder, const std::vector<std::string>& extensions) const;

    static const std::vector<std::string>& textExtensions();

    // Drops the cached text assets and templates that nothing outside the cache holds; the next
    // load reads them from disk again. Returns how many were dropped.
    size_t unloadUnusedAssets();

    // The parsed documents of content files (templates here, the world's scene files), kept
    // until the next rescan; unloading unused assets leaves them.
    ParsedFiles& parsedFiles() { return parsed_; }

    // Static access through the running world.
    static Resources& current();

private:
    static std::string normalise(const std::string& path);
    std::filesystem::path resRoot_;
    // resource path -> extension -> file
    std::map<std::string, std::map<std::string, std::filesystem::path>> index_;
    std::map<std::string, std::shared_ptr<const TextAsset>> textCache_;
    std::map<std::string, std::shared_ptr<const Template>> templateCache_;
    ParsedFiles parsed_;
};

}  // namespace engine
