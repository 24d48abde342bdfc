/*
 * Keeps the latest parsed JSON document for each file along with its text; a look-up succeeds only
 * while the text is still the same.
 */
#include "engine/ParsedFiles.h"

#include <utility>

namespace engine {

std::shared_ptr<const Json> ParsedFiles::find(const std::string& file, const std::string& text) const {
    auto it = kept_.find(file);
    return it != kept_.end() && it->second.text == text ? it->second.doc : nullptr;
}

void ParsedFiles::keep(const std::string& file, std::string text, std::shared_ptr<const Json> doc) {
    kept_[file] = Kept{std::move(text), std::move(doc)};
}

}  // namespace engine
