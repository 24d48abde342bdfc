#pragma once
// The checks `morvane --check-content` runs: each facility adds one for its kind of content file
// (scenes, templates, clip lists, atlases, materials, input scripts, graphs, sheets, ...) from its
// library's registration function. A check reads every file of its kind under the world's content
// root and returns how many content errors it found (each one logged with its file).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

using ContentCheckFn = std::function<int(World&)>;

class ContentChecks {
public:
    static ContentChecks& instance();
    // A second check under one name is refused (reported when the checks run); the first stays.
    // The same function under its own name again (a module registering twice) is no second check.
    bool add(const std::string& name, ContentCheckFn fn);
    std::vector<std::string> names() const;
    // Runs every check in name order, logging each one's count; returns the total.
    int runAll(World& w) const;

private:
    struct Entry {
        std::string name;
        ContentCheckFn fn;
    };
    std::vector<Entry> checks_;
    std::vector<std::string> refused_;
};

// Errors that `fn` adds to the world's content-error count.
int countContentErrors(World& w, const std::function<void()>& fn);

// The core's checks: every scene under scenes/ loads, every template under Resources makes a copy.
int checkScenes(World& w);
int checkTemplates(World& w);

}  // namespace engine
