/*
 * The shared, non-template side of type descriptions and content loading. It gives method names
 * numbers, reads JSON into field values, finds the objects that paths name, and merges a base
 * type's methods and routines into a derived one. The readers return false when the JSON has the
 * wrong form and leave reporting to their caller, while a LoadContext counts the errors that are
 * reported and holds back fixups until runFixups.
 */
#include "engine/Describe.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/Transform.h"

#include <cxxabi.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
struct MethodNames {
    std::unordered_map<std::string, MethodId> ids;
};
// A static inside the function is built at its first use, so names can be interned while other
// files' globals are still being initialised.
MethodNames& methodNames() {
    static MethodNames m;
    return m;
}
}  // namespace

MethodId internMethod(std::string_view name) {
    auto& m = methodNames();
    auto it = m.ids.find(std::string(name));
    if (it != m.ids.end()) return it->second;
    // Numbers follow the order of first use, starting at 0. The size gives the next free one as
    // long as no name is ever removed.
    MethodId id = static_cast<MethodId>(m.ids.size());
    m.ids.emplace(std::string(name), id);
    return id;
}

// Unlike internMethod this adds nothing, so asking for unknown names does not grow the table; they
// give -1.
MethodId findMethodId(std::string_view name) {
    auto& m = methodNames();
    // Heterogeneous lookup without allocation for short names.
    thread_local std::string key;
    key.assign(name.data(), name.size());
    auto it = m.ids.find(key);
    return it == m.ids.end() ? -1 : it->second;
}

void LoadContext::error(const std::string& what) {
    ++errors;
    ELOG_ERROR("content error in {}: {}", file, what);
}

// A relative path starts at base, where "" and "." mean base itself. With a leading '/', or
// without a base, the first segment names one of the roots: "/A/B/C" looks for "B/C" below a root
// called "A".
GameObject* LoadContext::resolve(GameObject* base, const std::string& path) const {
    bool absolute = !path.empty() && path[0] == '/';
    std::string p = absolute ? path.substr(1) : path;
    if (!absolute && base) {
        if (p.empty() || p == ".") return base;
        Transform* t = base->transform()->find(p);
        return t ? t->gameObject() : nullptr;
    }
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        Transform* t = r->transform()->find(p.substr(slash + 1));
        // Roots can share a name, so when the rest of the path is not found here the next root of
        // that name is tried.
        if (t) return t->gameObject();
    }
    return nullptr;
}

void LoadContext::runFixups() {
    // The list is taken out before it runs, so a fixup that adds another does not disturb the
    // loop; the added one waits for the next runFixups.
    auto fx = std::move(fixups_);
    fixups_.clear();
    for (auto& f : fx) f();
}

// Without a current world the answer is false, so a check made then reports the resource as
// missing.
bool resourceExists(const std::string& path) {
    World* w = World::currentOrNull();
    return w && w->resources().exists(path);
}

bool FieldCodec<ResourcePath>::read(const Json& j, ResourcePath& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.path.clear();
        return true;
    }
    if (!j.is_string()) return false;
    out.path = j.get<std::string>();
    // A missing resource is reported, yet the path is kept and the read succeeds: the JSON itself
    // had the right form.
    if (ctx.checkResources && !out.path.empty() && !resourceExists(out.path))
        ctx.error("resource '" + out.path + "' does not exist (" + ctx.objectPath + " field " + ctx.field + ")");
    return true;
}

bool FieldCodec<bool>::read(const Json& j, bool& out, LoadContext&) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // Whole numbers are taken too: 0 is false and the rest are true. A 1.0 is refused.
    if (j.is_number_integer()) {
        out = j.get<int64_t>() != 0;
        return true;
    }
    return false;
}

bool FieldCodec<std::string>::read(const Json& j, std::string& out, LoadContext&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

namespace {
template <class T, size_t N>
bool readFloats(const Json& j, T& out) {
    if (!j.is_array() || j.size() != N) return false;
    // The values are gathered here first, so out keeps its old value when a later element turns
    // out bad.
    float v[N];
    for (size_t i = 0; i < N; ++i)
        if (!detail::readArithmetic(j[i], v[i])) return false;
    if constexpr (N == 2)
        out = T{v[0], v[1]};
    else if constexpr (N == 3)
        out = T{v[0], v[1], v[2]};
    else
        out = T{v[0], v[1], v[2], v[3]};
    return true;
}
}  // namespace

bool FieldCodec<Vec2>::read(const Json& j, Vec2& out, LoadContext&) { return readFloats<Vec2, 2>(j, out); }
bool FieldCodec<Vec3>::read(const Json& j, Vec3& out, LoadContext&) { return readFloats<Vec3, 3>(j, out); }
bool FieldCodec<Vec4>::read(const Json& j, Vec4& out, LoadContext&) { return readFloats<Vec4, 4>(j, out); }
bool FieldCodec<Quat>::read(const Json& j, Quat& out, LoadContext&) { return readFloats<Quat, 4>(j, out); }

// Takes "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers, with alpha at full when left
// out. "#FF8000" gives 1, 0.502, 0 and 1.
bool FieldCodec<Color>::read(const Json& j, Color& out, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        // The digits are checked by hand because sscanf with %2x would also take a space or a sign
        // in front of a digit.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        unsigned v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &v[i]) != 1) return false;
        }
        out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i)
        if (!detail::readArithmetic(j[i], c[i])) return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

namespace detail {
bool readNumber(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

// Takes whole numbers however they are written, so 3.0 passes and 3.5 does not.
bool readWhole(const Json& j, int64_t& out) {
    // This has to come before the integer test, which is true for unsigned values as well; a value
    // above the int64_t maximum would then get past the range check.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<int64_t>();
        return true;
    }
    if (!j.is_number_float()) return false;
    // Only exact whole numbers below 2^53, where every integer is representable.
    double d = j.get<double>();
    constexpr double kExact = 9007199254740992.0;
    // The range is tested as a negated "inside", so a NaN, for which both comparisons are false,
    // is refused too.
    if (!(d >= -kExact && d <= kExact) || std::trunc(d) != d) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool isIntegerLiteral(const Json& j) { return j.is_number_integer(); }

std::optional<size_t> listSize(const Json& j) {
    if (!j.is_array()) return std::nullopt;
    return j.size();
}

const Json& listElement(const Json& j, size_t i) { return j[i]; }

// A null is a successful read that leaves path untouched, so callers must look at isNull before
// they use path.
bool readObjectPath(const Json& j, std::string& path, bool& isNull) {
    isNull = j.is_null();
    if (isNull) return true;
    if (!j.is_string()) return false;
    path = j.get<std::string>();
    return true;
}

// Unsigned values keep the full 64-bit range. The others go through readWhole, so 2.0 is taken and
// -1 is refused.
bool readWholeUnsigned(const Json& j, uint64_t& out) {
    if (j.is_number_unsigned()) {
        out = j.get<uint64_t>();
        return true;
    }
    int64_t i;
    if (!readWhole(j, i) || i < 0) return false;
    out = static_cast<uint64_t>(i);
    return true;
}

void logBadArgument(const std::string& method, const Component* c, const Value& v) {
    ELOG_ERROR("method '{}' on '{}' ({}) was given an argument of the wrong type ({}); not called", method,
               c && c->gameObject() ? c->gameObject()->name() : std::string("?"), c ? c->type().name : "?",
               v.typeName());
}
}  // namespace detail

// To be called before the type adds its own entries: for equal names the later entry replaces the
// earlier, so a base merged afterwards would override the derived type.
void TypeDesc::inheritFrom(const TypeDesc& b) {
    DescriptionBase::inheritFrom(b);
    for (auto& m : b.methods_) addMethod(m.second);
    for (auto& r : b.routines_) routines_[r.first] = r.second;
}

void TypeDesc::addMethod(MethodEntry m) {
    MethodId id = internMethod(m.name);
    // methods_ stays sorted by id, which this binary search depends on.
    auto it = std::lower_bound(methods_.begin(), methods_.end(), id,
                               [](const auto& p, MethodId k) { return p.first < k; });
    if (it != methods_.end() && it->first == id)
        it->second = std::move(m);  // a derived class's declaration overrides
    else
        methods_.insert(it, {id, std::move(m)});
}

void TypeDesc::addRoutine(RoutineEntry r) {
    // The key is copied first because r is moved away in the next statement.
    std::string n = r.name;
    routines_[n] = std::move(r);
}

namespace detail {
std::string demangle(const std::type_info& t) {
    int status = 0;
    char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    // When demangling fails the raw name is used. The result is copied because the buffer comes
    // from malloc and is freed below.
    std::string out = status == 0 && s ? s : t.name();
    std::free(s);
    return out;
}

void logNameTaken(const char* family, const std::string& name, const std::string& kept, const std::string& refused) {
    ELOG_ERROR("two {} types registered as '{}': {} and {}; keeping {}", family, name, kept, refused, kept);
}
}  // namespace detail

}  // namespace engine
