#pragma once
// A message or routine argument: none, bool, int, float, double, text, vectors, colour, an
// object handle or any game struct. Reading it as the wrong type gives none, never a crash.
#include "engine/Math.h"
#include "engine/Object.h"

#include <any>
#include <string>
#include <typeinfo>
#include <variant>

namespace engine {

class Value {
public:
    enum class Kind { None, Bool, Int, Float, Double, Text, Vec2, Vec3, Color, Object, Struct };

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(Vec2 v) : v_(v) {}
    Value(Vec3 v) : v_(v) {}
    Value(Color v) : v_(v) {}
    Value(Object* o) : v_(Ref<Object>(o)) {}
    template <class T>
    Value(const Ref<T>& r) : v_(Ref<Object>(r)) {}

    // Any other type travels as a game struct.
    template <class T>
    static Value ofStruct(T v) {
        Value out;
        out.v_ = std::any(std::move(v));
        return out;
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNone() const { return v_.index() == 0; }
    const char* kindName() const;

    // The value as T, or nullptr when it is another kind.
    template <class T>
    const T* get() const {
        using U = std::remove_cv_t<std::remove_reference_t<T>>;
        if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, int> || std::is_same_v<U, float> ||
                      std::is_same_v<U, double> || std::is_same_v<U, std::string> ||
                      std::is_same_v<U, Vec2> || std::is_same_v<U, Vec3> || std::is_same_v<U, Color> ||
                      std::is_same_v<U, Ref<Object>>) {
            return std::get_if<U>(&v_);
        } else {
            auto* a = std::get_if<std::any>(&v_);
            return a ? std::any_cast<U>(a) : nullptr;
        }
    }
    // The object handle's target cast to T (a game object or component type), or nullptr.
    template <class T>
    T* object() const {
        auto* r = std::get_if<Ref<Object>>(&v_);
        return r ? dynamic_cast<T*>(r->get()) : nullptr;
    }
    // The held struct's type name, for error messages.
    std::string typeName() const;

private:
    std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3, Color, Ref<Object>, std::any> v_;
};

}  // namespace engine
