#pragma once
// Test support: the JSON pointer of every value below a document, so a test can replace each
// value in turn.
#include "engine/Json.h"

#include <string>
#include <vector>

namespace testsupport {

inline void jsonPointers(const engine::Json& j, const std::string& at, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            out.push_back(at + "/" + k);
            jsonPointers(v, at + "/" + k, out);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            out.push_back(at + "/" + std::to_string(i));
            jsonPointers(j[i], at + "/" + std::to_string(i), out);
        }
    }
}

}  // namespace testsupport
