/*
 * Keeps one shared list of named check functions, sorted by name, and runs them all on a World to
 * total their errors. A name refused during registration is only remembered at that point; it is
 * logged and counted when the checks run, so a clash raises the total.
 */
#include "engine/ContentChecks.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace {
// std::function cannot be compared, so the plain function pointers inside are. A lambda or other
// functor yields a null target and never counts as the same.
bool sameFunction(const ContentCheckFn& a, const ContentCheckFn& b) {
    auto* fa = a.target<int (*)(World&)>();
    auto* fb = b.target<int (*)(World&)>();
    return fa && fb && *fa == *fb;
}
}  // namespace

ContentChecks& ContentChecks::instance() {
    static ContentChecks c;
    return c;
}

bool ContentChecks::add(const std::string& name, ContentCheckFn fn) {
    for (auto& e : checks_)
        if (e.name == name) {
            if (sameFunction(e.fn, fn)) return true;
            refused_.push_back(name);
            return false;
        }
    // Inserting at the lower bound keeps the list sorted, so checks run in name order whatever the
    // order of registration.
    auto at = std::lower_bound(checks_.begin(), checks_.end(), name,
                               [](const Entry& e, const std::string& n) { return e.name < n; });
    checks_.insert(at, Entry{name, std::move(fn)});
    return true;
}

std::vector<std::string> ContentChecks::names() const {
    std::vector<std::string> out;
    for (auto& e : checks_) out.push_back(e.name);
    return out;
}

int ContentChecks::runAll(World& w) const {
    int total = 0;
    for (auto& name : refused_) {
        ELOG_ERROR("content check '{}' is added twice; the first one runs", name);
        ++total;
    }
    for (auto& e : checks_) {
        int n = e.fn(w);
        ELOG_INFO("content check {}: {} errors", e.name, n);
        total += n;
    }
    return total;
}

int countContentErrors(World& w, const std::function<void()>& fn) {
    int before = w.contentErrors();
    fn();
    return w.contentErrors() - before;
}

}  // namespace engine
