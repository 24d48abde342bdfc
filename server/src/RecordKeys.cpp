#include "server/RecordKeys.h"

#include "engine/Random.h"

namespace server {

namespace {
constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string grouped(const char* prefix, int a, int b, int c, int d) {
    return prefix + RecordKeys::randomString(a) + "-" + RecordKeys::randomString(b) + "-" +
           RecordKeys::randomString(c) + "-" + RecordKeys::randomString(d);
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

}  // namespace server
