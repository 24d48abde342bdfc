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

}  // namespace engine
