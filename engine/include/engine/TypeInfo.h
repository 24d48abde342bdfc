#pragma once
// What a class header needs to declare a described class: the builder and description by name,
// the field codec template, and `typeOf<T>()`. Describing, reading fields and registering live
// in engine/Describe.h, which only the sources that describe or register types include.
//
//   class Logo : public engine::Behaviour {
//   public:
//       static void describe(engine::TypeInfo<Logo>& t);   // body in the source
//   };
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;
class GameObject;
class Object;
class Routine;
class LoadContext;
class CloneContext;
class TypeDesc;

// Global ids for method names, so a message by name costs one string hash however many
// components it visits.
using MethodId = int;
MethodId internMethod(std::string_view name);
// -1 when no class declares a method of that name.
MethodId findMethodId(std::string_view name);

// A path to a resource under the content's Resources folder; checked when a file sets it.
struct ResourcePath {
    std::string path;
    bool operator==(const ResourcePath&) const = default;
};
bool resourceExists(const std::string& path);

// How a field type is read from content files and copied on instantiation (engine/Describe.h
// has the engine's own).
template <class T, class = void>
struct FieldCodec;

// The one builder every described class fills in its `static void describe(TypeInfo<T>&)`.
template <class T>
class TypeInfo;

// Which description a class gets: the one its family's root class names as `Description`
// (Component names TypeDesc).
template <class T>
using DescriptionOf = typename T::Description;

// The one description of T. Defined in engine/Describe.h; the source that describes T emits it.
template <class T>
const DescriptionOf<T>& typeOf();

namespace detail {
// True in a source that includes engine/Describe.h (its specialisation), where T's description
// is built on first use; false elsewhere.
template <class T, class = void>
struct DescribeHeaderSeen : std::false_type {};

// T declares `static void describe(Info&)` itself, so the source that describes it emits its
// description (ENGINE_DESCRIBED / ENGINE_COMPONENT) for every other source.
template <class T, class Info>
concept HasOwnDescribe = requires { &T::describe; } &&
                         (std::is_same_v<decltype(&T::describe), void (*)(Info&)> ||
                          std::is_same_v<decltype(&T::describe), void (*)(Info&) noexcept>);

// Where a source names T (addComponent<T>(), makeNode<T>()), T's description must reach the
// binary: a class without its own describe has it built only where engine/Describe.h is
// included. Without this check such a source compiles and the link fails, or, where a build
// precompiles the describe header, the fault hides until a build that does not.
template <class T>
constexpr void requireDescription() {
    static_assert(HasOwnDescribe<T, TypeInfo<T>> || DescribeHeaderSeen<T>::value,
                  "a class without its own `static void describe(engine::TypeInfo<T>&)` is described where "
                  "it is used: include \"engine/Describe.h\" in this source");
}
}  // namespace detail

}  // namespace engine
