#pragma once
// Parsed content documents kept by file, so a file read again with the same text is not parsed
// again: scenes at every load, templates after the resource cache dropped them. A file whose
// text changed is parsed anew. The resources own one; their rescan empties it.
#include "engine/JsonFwd.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class ParsedFiles {
public:
    // The document parsed from exactly this text of the file, or none.
    std::shared_ptr<const Json> find(const std::string& file, const std::string& text) const;
    // Keeps the document parsed from this text (replacing the file's earlier one).
    void keep(const std::string& file, std::string text, std::shared_ptr<const Json> doc);
    void forget(const std::string& file) { kept_.erase(file); }
    void clear() { kept_.clear(); }
    size_t size() const { return kept_.size(); }

private:
    struct Kept {
        std::string text;
        std::shared_ptr<const Json> doc;
    };
    std::map<std::string, Kept> kept_;
};

}  // namespace engine
