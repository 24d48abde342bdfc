/*
 * Draws random keys for items and followers, redrawing until no record in the given list holds the
 * key. The overloads without a parameter only draw; the others check as well. Nothing is reserved,
 * so a record must join its list before the next key is drawn.
 */
#include "server/RecordKeys.h"

#include "server/CLogicClients.h"

#include "engine/Random.h"

namespace server {

namespace {
constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The four numbers are group lengths: 8, 4, 4, 8 after "item:" gives 5 + 24 + 3 hyphens = 32
// characters, while a drawn follower's 4, 4, 4, 6 gives 26.
std::string grouped(const char* prefix, int a, int b, int c, int d) {
    return prefix + RecordKeys::randomString(a) + "-" + RecordKeys::randomString(b) + "-" +
           RecordKeys::randomString(c) + "-" + RecordKeys::randomString(d);
}

// `taken` looks at the list as it stands now, and the number of draws has no limit; the loop ends
// with the first free key.
template <class Draw, class Taken>
std::string unused(Draw draw, Taken taken) {
    std::string key = draw();
    while (taken(key)) key = draw();
    return key;
}

bool itemTaken(const std::vector<DefinedUserItem>& items, const std::string& key) {
    for (const auto& item : items)
        if (item.i_key == key) return true;
    return false;
}

bool followerTaken(const CLogicClients& s, const std::string& key) {
    for (const auto& follower : s.followinfo)
        if (follower.f_key == key) return true;
    return false;
}
}  // namespace

std::string RecordKeys::randomString(int n) {
    std::string out;
    if (n <= 0) return out;
    out.reserve(static_cast<size_t>(n));
    engine::RandomStream& r = engine::Random::stream("record-keys");
    for (int i = 0; i < n; ++i) out.push_back(kChars[r.range(0, 62)]);
    return out;
}

std::string RecordKeys::itemKey() { return grouped("item:", 8, 4, 4, 8); }
std::string RecordKeys::mailFollowerKey() { return grouped("flwr:", 8, 4, 4, 8); }
std::string RecordKeys::drawnFollowerKey() { return grouped("flwr:", 4, 4, 4, 6); }

std::string RecordKeys::itemKey(const CLogicClients& s) { return itemKey(s.itemInfo); }
std::string RecordKeys::itemKey(const std::vector<DefinedUserItem>& items) {
    return unused([] { return itemKey(); }, [&](const std::string& k) { return itemTaken(items, k); });
}
std::string RecordKeys::mailFollowerKey(const CLogicClients& s) {
    return unused([] { return mailFollowerKey(); }, [&](const std::string& k) { return followerTaken(s, k); });
}
std::string RecordKeys::drawnFollowerKey(const CLogicClients& s) {
    return unused([] { return drawnFollowerKey(); }, [&](const std::string& k) { return followerTaken(s, k); });
}

}  // namespace server
