/*
 * Names the kind of content a Value holds. The name table follows the order of the variant's
 * alternatives, so both have to change together.
 */
#include "engine/Value.h"

namespace engine {

const char* Value::kindName() const {
    static const char* names[] = {"none", "bool", "int", "float", "double", "text",
                                  "vec2", "vec3", "color", "object", "struct"};
    return names[v_.index()];
}

std::string Value::typeName() const {
    if (auto* a = std::get_if<std::any>(&v_)) return a->type().name();
    return kindName();
}

}  // namespace engine
