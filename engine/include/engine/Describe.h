#pragma once
// Describing classes: serialisable fields and, for components, methods callable by name and
// routines startable by name. Every family of described classes (components, and others such as
// graph nodes) fills its description through the one builder TypeInfo<T> and registers it in its
// own Registry. Built once per class; lookups are hash or binary searches. Only the sources that
// describe or register types (and the few headers that define field codecs) include this header;
// class headers take engine/TypeInfo.h.
#include "engine/GameObject.h"
#include "engine/JsonFwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

// What a content file's field reader needs: where it is (for error messages) and a way to
// resolve object paths once the whole tree exists.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string field;
    int errors = 0;
    // Template instances expanded so far while building this file's tree.
    int templateExpansions = 0;

    void error(const std::string& what);
    // Work to do once the whole tree exists (object references).
    void addFixup(std::function<void()> fn) { fixups_.push_back(std::move(fn)); }
    // Object paths: "/A/b" starts at the scene's (or file's) roots; other paths are relative to
    // `base`, the nearest enclosing template root ("" or "." is that root itself); with no
    // base they start at the roots too.
    GameObject* resolve(GameObject* base, const std::string& path) const;
    void runFixups();

    // Set by the loader.
    GameObject* refRoot = nullptr;
    std::vector<GameObject*> roots;
    bool checkResources = true;

private:
    std::vector<std::function<void()>> fixups_;
};

// Maps source objects to their copies when a tree is instantiated, so references inside the
// tree point into the copy.
class CloneContext {
public:
    std::unordered_map<const Object*, Object*> map;
    template <class T>
    T* remap(T* src) const {
        if (!src) return nullptr;
        auto it = map.find(src);
        return it == map.end() ? src : static_cast<T*>(it->second);
    }
};

namespace detail {
// The JSON side of the engine's codecs, kept in the source so describing needs no JSON parser.
bool readNumber(const Json& j, double& out);
// A whole number that fits in int64 (integers, or numbers such as 3.0 or 3e2 with no fraction).
bool readWhole(const Json& j, int64_t& out);
bool readWholeUnsigned(const Json& j, uint64_t& out);
// An integer literal (3, not 3.0).
bool isIntegerLiteral(const Json& j);
// The element count of a list; nothing when `j` is not one.
std::optional<size_t> listSize(const Json& j);
const Json& listElement(const Json& j, size_t i);
// An object path: true with `isNull` set for null, true with `path` set for text, false otherwise.
bool readObjectPath(const Json& j, std::string& path, bool& isNull);

// A number that fits in T; anything else (a fraction for an integer, 3e9 for an int) is refused
// instead of being converted out of range.
template <class T>
bool readArithmetic(const Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        double d;
        if (!readNumber(j, d)) return false;
        if (!(d >= -static_cast<double>(Limits::max()) && d <= static_cast<double>(Limits::max()))) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_unsigned_v<T>) {
        uint64_t u;
        if (!readWholeUnsigned(j, u) || u > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<T>(u);
        return true;
    } else {
        int64_t i;
        if (!readWhole(j, i) || i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max()))
            return false;
        out = static_cast<T>(i);
        return true;
    }
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool read(const Json& j, T& out, LoadContext&) { return detail::readArithmetic(j, out); }
    static void copy(const T& src, T& dst, const CloneContext&) { dst = src; }
};

// Enums are integers in files, within the range of the enum's underlying type.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool read(const Json& j, T& out, LoadContext&) {
        std::underlying_type_t<T> v;
        if (!detail::isIntegerLiteral(j) || !detail::readArithmetic(j, v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    static void copy(const T& src, T& dst, const CloneContext&) { dst = src; }
};

template <>
struct FieldCodec<bool> {
    // true or false, or an integer (non-zero is true).
    static bool read(const Json& j, bool& out, LoadContext&);
    static void copy(const bool& src, bool& dst, const CloneContext&) { dst = src; }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const Json& j, std::string& out, LoadContext&);
    static void copy(const std::string& src, std::string& dst, const CloneContext&) { dst = src; }
};

template <>
struct FieldCodec<ResourcePath> {
    static bool read(const Json& j, ResourcePath& out, LoadContext& ctx);
    static void copy(const ResourcePath& src, ResourcePath& dst, const CloneContext&) { dst = src; }
};

// Vectors and quaternions are lists of exactly as many numbers.
#define ENGINE_FLOAT_ARRAY_CODEC(T)                                                \
    template <>                                                                  \
    struct FieldCodec<T> {                                                       \
        static bool read(const Json& j, T& out, LoadContext&);                   \
        static void copy(const T& src, T& dst, const CloneContext&) { dst = src; } \
    };
ENGINE_FLOAT_ARRAY_CODEC(Vec2)
ENGINE_FLOAT_ARRAY_CODEC(Vec3)
ENGINE_FLOAT_ARRAY_CODEC(Vec4)
ENGINE_FLOAT_ARRAY_CODEC(Quat)
#undef ENGINE_FLOAT_ARRAY_CODEC

template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool read(const Json& j, Color& out, LoadContext&);
    static void copy(const Color& src, Color& dst, const CloneContext&) { dst = src; }
};

// References to objects and components by path within the loaded tree, resolved once it is
// built. A component reference takes the first component of that type on the object.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        std::string path;
        bool isNull = false;
        if (!detail::readObjectPath(j, path, isNull)) return false;
        if (isNull) {
            out.reset();
            return true;
        }
        Ref<T>* slot = &out;
        LoadContext* c = &ctx;
        GameObject* base = ctx.refRoot;
        std::string where = ctx.objectPath + " field " + ctx.field;
        ctx.addFixup([slot, c, base, path, where] {
            GameObject* g = c->resolve(base, path);
            if (!g) {
                c->error("reference '" + path + "' resolves to nothing (" + where + ")");
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Ref<T>(g);
            } else {
                T* comp = g->getComponent<T>();
                if (!comp) {
                    c->error("reference '" + path + "' has no component of the field's type (" + where + ")");
                    return;
                }
                *slot = Ref<T>(comp);
            }
        });
        return true;
    }
    static void copy(const Ref<T>& src, Ref<T>& dst, const CloneContext& ctx) { dst = Ref<T>(ctx.remap(src.get())); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        std::optional<size_t> n = detail::listSize(j);
        if (!n) return false;
        out.clear();
        out.resize(*n);
        for (size_t i = 0; i < *n; ++i)
            if (!FieldCodec<T>::read(detail::listElement(j, i), out[i], ctx)) return false;
        return true;
    }
    static void copy(const std::vector<T>& src, std::vector<T>& dst, const CloneContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(src[i], dst[i], ctx);
    }
};

// One described field: how a content file sets it and how a copy takes it over. `Root` is the
// base class of the family the field belongs to (Component, or another family such as graph
// nodes).
template <class Root>
struct BasicFieldDesc {
    std::string name;
    std::function<bool(Root*, const Json&, LoadContext&)> read;
    std::function<void(const Root* src, Root* dst, const CloneContext&)> copy;
    // Reading and writing the field at run time as an engine::Value (FieldValue below), for the
    // field types that have one; empty functions for the others. `kind` is the value's kind, and
    // `isList` marks a list field (its value is a ValueList struct).
    Value::Kind kind = Value::Kind::None;
    bool isList = false;
    std::function<Value(const Root*)> get;
    // False, changing nothing, for a value of another kind.
    std::function<bool(Root*, const Value&)> set;
};
using FieldDesc = BasicFieldDesc<Component>;

// A list field's run-time value: its elements, each as an engine::Value.
using ValueList = std::vector<Value>;

// How a field type is read and written as an engine::Value: integers and enums (key codes
// included) as Int, floats as Float, bool, text, Vec2, Vec3, Color, object references as Object
// (none clears; a value of another class is refused) and vectors of those as a ValueList.
template <class F, class = void>
struct FieldValue {
    static constexpr bool supported = false;
};

namespace detail {
template <class F>
constexpr Value::Kind plainKind() {
    if constexpr (std::is_same_v<F, bool>) return Value::Kind::Bool;
    else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) return Value::Kind::Int;
    else if constexpr (std::is_floating_point_v<F>) return Value::Kind::Float;
    else if constexpr (std::is_same_v<F, std::string>) return Value::Kind::Text;
    else if constexpr (std::is_same_v<F, Vec2>) return Value::Kind::Vec2;
    else if constexpr (std::is_same_v<F, Vec3>) return Value::Kind::Vec3;
    else if constexpr (std::is_same_v<F, Color>) return Value::Kind::Color;
    else return Value::Kind::None;
}
template <class F>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
}  // namespace detail

template <class F>
struct FieldValue<F, std::enable_if_t<detail::plainKind<F>() != Value::Kind::None>> {
    static constexpr bool supported = true;
    static constexpr bool isList = false;
    static constexpr Value::Kind kind = detail::plainKind<F>();
    static Value get(const F& f) {
        if constexpr (std::is_same_v<F, bool>) return Value(f);
        else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) return Value(static_cast<int>(f));
        else if constexpr (std::is_floating_point_v<F>) return Value(static_cast<float>(f));
        else return Value(f);
    }
    static bool set(F& f, const Value& v) {
        if (v.kind() != kind) return false;
        if constexpr (std::is_same_v<F, bool>) f = *v.get<bool>();
        else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) f = static_cast<F>(*v.get<int>());
        else if constexpr (std::is_floating_point_v<F>) f = static_cast<F>(*v.get<float>());
        else f = *v.get<F>();
        return true;
    }
};

template <class T>
struct FieldValue<Ref<T>> {
    static constexpr bool supported = true;
    static constexpr bool isList = false;
    static constexpr Value::Kind kind = Value::Kind::Object;
    static Value get(const Ref<T>& f) { return Value(f); }
    static bool set(Ref<T>& f, const Value& v) {
        if (v.isNone()) {
            f.reset();
            return true;
        }
        if (v.kind() != Value::Kind::Object) return false;
        const Ref<Object>* r = v.get<Ref<Object>>();
        if (!r->get()) {
            f.reset();
            return true;
        }
        T* p = dynamic_cast<T*>(r->get());
        if (!p) return false;
        f = Ref<T>(p);
        return true;
    }
};

template <class E>
struct FieldValue<std::vector<E>, std::enable_if_t<FieldValue<E>::supported && !FieldValue<E>::isList>> {
    static constexpr bool supported = true;
    static constexpr bool isList = true;
    static constexpr Value::Kind kind = Value::Kind::Struct;
    static Value get(const std::vector<E>& f) {
        ValueList out;
        out.reserve(f.size());
        for (const E& e : f) out.push_back(FieldValue<E>::get(e));
        return Value::ofStruct(std::move(out));
    }
    // Every element must convert; otherwise the field keeps its elements.
    static bool set(std::vector<E>& f, const Value& v) {
        const ValueList* list = v.get<ValueList>();
        if (!list) return false;
        std::vector<E> out(list->size());
        for (size_t i = 0; i < list->size(); ++i)
            if (!FieldValue<E>::set(out[i], (*list)[i])) return false;
        f = std::move(out);
        return true;
    }
};

namespace detail {
// A field read and copied through FieldCodec<F>.
template <class Root, class T, class F>
BasicFieldDesc<Root> codecField(const std::string& name, F T::*member) {
    BasicFieldDesc<Root> f;
    f.name = name;
    f.read = [member](Root* c, const Json& j, LoadContext& ctx) {
        return FieldCodec<F>::read(j, static_cast<T*>(c)->*member, ctx);
    };
    f.copy = [member](const Root* s, Root* d, const CloneContext& ctx) {
        FieldCodec<F>::copy(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, ctx);
    };
    if constexpr (FieldValue<F>::supported) {
        f.kind = FieldValue<F>::kind;
        f.isList = FieldValue<F>::isList;
        f.get = [member](const Root* c) { return FieldValue<F>::get(static_cast<const T*>(c)->*member); };
        f.set = [member](Root* c, const Value& v) { return FieldValue<F>::set(static_cast<T*>(c)->*member, v); };
    }
    return f;
}

std::string demangle(const std::type_info& t);
}  // namespace detail

// What every family of described classes shares: the registered name, the C++ name, the
// described base, a factory and the fields in declaration order (a field redeclared under a
// base's name replaces it in place). `Self` is the family's description class; it may hide
// `addField`, `inheritFrom`, `describeClass` and `fieldFor` to keep more per class.
template <class Self, class Root, class Field>
class DescriptionBase {
public:
    using RootClass = Root;

    std::string name;     // registered name in content files; empty for unregistered classes
    std::string cppName;  // the C++ class name, for messages
    const Self* base = nullptr;
    std::function<std::unique_ptr<Root>()> factory;

    const std::vector<Field>& fields() const { return fields_; }
    const Field* findField(const std::string& n) const {
        for (auto& f : fields_)
            if (f.name == n) return &f;
        return nullptr;
    }
    bool isA(const Self* other) const {
        for (const Self* t = static_cast<const Self*>(this); t; t = t->base)
            if (t == other) return true;
        return false;
    }

    void addField(Field f) {
        for (auto& existing : fields_)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        fields_.push_back(std::move(f));
    }
    void inheritFrom(const Self& b) {
        for (auto& f : b.fields_) static_cast<Self&>(*this).addField(f);
    }

    // Facts taken from the class itself before it describes its fields.
    template <class T>
    static void describeClass(Self& d) {
        d.cppName = detail::demangle(typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            d.factory = [] { return std::unique_ptr<Root>(new T()); };
    }
    // The entry for `t.field(name, &T::member)`: a plain setting through FieldCodec.
    template <class T, class F>
    static Field fieldFor(const std::string& fieldName, F T::*member) {
        Field f;
        static_cast<BasicFieldDesc<Root>&>(f) = detail::codecField<Root>(fieldName, member);
        return f;
    }

protected:
    std::vector<Field> fields_;
};

struct MethodEntry {
    std::string name;
    bool takesArgument = false;
    // Returns false (after logging) when the argument has the wrong type.
    std::function<bool(Component*, const Value&)> invoke;
};

struct RoutineEntry {
    std::string name;
    std::function<std::optional<Routine>(Component*, const Value&)> make;
};

namespace detail {
// A behaviour class overrides a frame hook unless the hook it names is still the base's own (a
// hook it cannot reach, declared private, counts as overridden).
template <class T>
concept KeepsBaseUpdate = requires { requires std::is_same_v<decltype(&T::update), void (Behaviour::*)()>; };
template <class T>
concept KeepsBaseLateUpdate =
    requires { requires std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>; };
template <class T>
concept KeepsBaseFixedUpdate =
    requires { requires std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>; };
}  // namespace detail

// The frame hooks a behaviour class overrides; the world calls each hook only on them.
enum FrameHook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4, kEveryFrameHook = 7 };

// The description of a component class: fields, and methods and routines by name.
class TypeDesc : public DescriptionBase<TypeDesc, Component, FieldDesc> {
public:
    static constexpr const char* kFamily = "component";

    // FrameHook bits; every hook for a class described without its own type.
    uint8_t frameHooks = kEveryFrameHook;
    // A script component: a behaviour of the game's own code (outside the engine's namespace),
    // which graphs may switch on and off by class name.
    bool script = false;

    template <class T>
    static void describeClass(TypeDesc& d) {
        DescriptionBase::describeClass<T>(d);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            d.script = d.cppName.rfind("engine::", 0) != 0;
            d.frameHooks = uint8_t((detail::KeepsBaseUpdate<T> ? 0 : kUpdateHook) |
                                   (detail::KeepsBaseLateUpdate<T> ? 0 : kLateUpdateHook) |
                                   (detail::KeepsBaseFixedUpdate<T> ? 0 : kFixedUpdateHook));
        }
    }

    const MethodEntry* findMethod(MethodId id) const {
        auto it = std::lower_bound(methods_.begin(), methods_.end(), id,
                                   [](const auto& p, MethodId k) { return p.first < k; });
        return it != methods_.end() && it->first == id ? &it->second : nullptr;
    }
    const RoutineEntry* findRoutine(const std::string& n) const {
        auto it = routines_.find(n);
        return it == routines_.end() ? nullptr : &it->second;
    }

    void inheritFrom(const TypeDesc& b);
    void addMethod(MethodEntry m);
    void addRoutine(RoutineEntry r);

private:
    std::vector<std::pair<MethodId, MethodEntry>> methods_;  // sorted by id
    std::unordered_map<std::string, RoutineEntry> routines_;
};

namespace detail {

template <class A>
struct ArgFrom {
    using U = std::remove_cv_t<std::remove_reference_t<A>>;
    static std::optional<U> get(const Value& v) {
        if constexpr (std::is_same_v<U, Value>) {
            return v;
        } else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Object, std::remove_pointer_t<U>>) {
            if (v.isNone()) return U{nullptr};
            if (v.kind() != Value::Kind::Object) return std::nullopt;
            auto* r = v.get<Ref<Object>>();
            if (!r->get()) return U{nullptr};
            U p = v.object<std::remove_pointer_t<U>>();
            if (!p) return std::nullopt;
            return p;
        } else {
            const U* p = v.get<U>();
            if (!p) return std::nullopt;
            return *p;
        }
    }
};

void logBadArgument(const std::string& method, const Component* c, const Value& v);

}  // namespace detail

// Routines started by name take their argument by value: a coroutine keeps a reference
// parameter past the caller's frame, so it would read a dead stack slot.
template <class A>
concept RoutineArgument = !std::is_reference_v<A>;

// The one builder every described class fills in its `static void describe(TypeInfo<T>&)`,
// whatever its family.
template <class T>
class TypeInfo {
public:
    using Desc = DescriptionOf<T>;
    explicit TypeInfo(Desc& d) : d_(d) {}

    template <class B>
    void base();

    // The family decides what a member of type F becomes (see DescriptionBase::fieldFor).
    template <class F>
    void field(const std::string& name, F T::*member) {
        d_.addField(Desc::template fieldFor<T>(name, member));
    }

    // Methods and routines by name exist on components only.
    template <class R, class C>
    void method(const std::string& name, R (C::*fn)()) {
        d_.addMethod({name, false, [fn](Component* c, const Value&) {
                          (static_cast<T*>(c)->*fn)();
                          return true;
                      }});
    }
    template <class R, class C, class A>
    void method(const std::string& name, R (C::*fn)(A)) {
        d_.addMethod({name, true, [fn, name](Component* c, const Value& v) {
                          auto a = detail::ArgFrom<A>::get(v);
                          if (!a) {
                              detail::logBadArgument(name, c, v);
                              return false;
                          }
                          (static_cast<T*>(c)->*fn)(*a);
                          return true;
                      }});
    }

    template <class C>
    void routine(const std::string& name, Routine (C::*fn)()) {
        d_.addRoutine({name, [fn](Component* c, const Value&) -> std::optional<Routine> {
                           return (static_cast<T*>(c)->*fn)();
                       }});
    }
    template <class C, class A>
    void routine(const std::string& name, Routine (C::*fn)(A)) {
        static_assert(RoutineArgument<A>,
                      "a routine started by name must take its argument by value: a coroutine keeps a reference "
                      "parameter past its caller's frame");
        d_.addRoutine({name, [fn, name](Component* c, const Value& v) -> std::optional<Routine> {
                           auto a = detail::ArgFrom<A>::get(v);
                           if (!a) {
                               detail::logBadArgument(name, c, v);
                               return std::nullopt;
                           }
                           return (static_cast<T*>(c)->*fn)(*a);
                       }});
    }

private:
    Desc& d_;
};

template <class T>
concept Describable = requires(TypeInfo<T>& t) { T::describe(t); };

namespace detail {
// True when T itself declares `static void describe(Info&)`. A describe inherited from a base
// takes the base's Info and does not count; neither does an overloaded or non-static one.
template <class T, class Info>
concept DeclaresOwnDescribe = HasOwnDescribe<T, Info>;

// This source builds descriptions on first use (engine/TypeInfo.h, `requireDescription`).
template <class T>
struct DescribeHeaderSeen<T, std::enable_if_t<sizeof(T) != 0>> : std::true_type {};
}  // namespace detail

// A class found by name must describe itself: without its own `describe` it would get an empty
// table and silently receive no messages.
template <class T>
concept DescribesItself = detail::DeclaresOwnDescribe<T, TypeInfo<T>>;

namespace detail {
template <class T>
DescriptionOf<T> buildType() {
    DescriptionOf<T> d;
    DescriptionOf<T>::template describeClass<T>(d);
    if constexpr (Describable<T>) {
        TypeInfo<T> info(d);
        T::describe(info);
    }
    return d;
}

// The one description of T. Only registration writes to it (its content-file name).
template <class T>
DescriptionOf<T>& typeSlot() {
    static DescriptionOf<T> d = buildType<T>();
    return d;
}

void logNameTaken(const char* family, const std::string& name, const std::string& kept, const std::string& refused);
}  // namespace detail

template <class T>
const DescriptionOf<T>& typeOf() {
    return detail::typeSlot<T>();
}

template <class T>
template <class B>
void TypeInfo<T>::base() {
    static_assert(std::is_base_of_v<B, T>);
    static_assert(DescribesItself<B>,
                  "a base named in describe must declare its own `static void describe(engine::TypeInfo<B>&)`, "
                  "or its own base's tables would be lost");
    d_.base = &typeOf<B>();
    d_.inheritFrom(typeOf<B>());
}

// Registered classes of one family by name, for content files. Each family has its own names
// (a component and a graph node may share one).
template <class Desc>
class Registry {
public:
    static Registry& instance() {
        static Registry r;
        return r;
    }
    // False, with a logged error naming both classes, when another type holds the name already;
    // the first one keeps it.
    bool add(const std::string& name, const Desc* t) {
        auto [it, inserted] = types_.emplace(name, t);
        if (inserted || it->second == t) return true;
        detail::logNameTaken(Desc::kFamily, name, it->second->cppName, t->cppName);
        return false;
    }
    const Desc* find(const std::string& name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [k, v] : types_) out.push_back(k);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::unordered_map<std::string, const Desc*> types_;
};

using TypeRegistry = Registry<TypeDesc>;

namespace detail {
// Gives T's description its name in its family's registry. Callers check that T describes itself.
template <class T>
bool registerDescribed(const std::string& name) {
    DescriptionOf<T>& d = typeSlot<T>();
    if (!Registry<DescriptionOf<T>>::instance().add(name, &d)) return false;
    if (d.name.empty()) d.name = name;
    return true;
}
}  // namespace detail

template <class T>
bool registerComponent(const std::string& name) {
    static_assert(DescribesItself<T>,
                  "a component registered by name must declare its own "
                  "`static void describe(engine::TypeInfo<T>&)`; one inherited from its base does not count");
    static_assert(std::is_same_v<DescriptionOf<T>, TypeDesc>, "only components are registered as components");
    return detail::registerDescribed<T>(name);
}

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Emits T's description in the source that describes T, so a source that only names the type
// (addComponent<T>(), makeNode<T>()) finds it when the binary is linked. At global scope.
#define ENGINE_DESCRIBED(T) template const ::engine::DescriptionOf<T>& ::engine::typeOf<T>();
// Registers a component class for scene and template files under its own name, and emits its
// description for the sources that only name the type (this line may stand inside a namespace,
// where an explicit instantiation may not, so it keeps the description's address instead).
#define ENGINE_COMPONENT(T) ENGINE_COMPONENT_NAMED(T, #T)
#define ENGINE_COMPONENT_NAMED(T, NAME)                                                      \
    static const bool ENGINE_CONCAT(engine_registered_, __LINE__) = ::engine::registerComponent<T>(NAME); \
    [[gnu::used]] static const ::engine::DescriptionOf<T>& (*const ENGINE_CONCAT(engine_described_, __LINE__))() = \
        &::engine::typeOf<T>;
