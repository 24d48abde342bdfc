#pragma once
// Tag names and the 32 layers with their names and masks.
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Tags {
public:
    Tags();
    void addTag(const std::string& t) { tags_.insert(t); }
    bool isTag(const std::string& t) const { return tags_.count(t) > 0; }
    // A name another layer has already is a logged error; that layer keeps it.
    void setLayerName(int layer, const std::string& name);
    // -1 when no layer has that name.
    int nameToLayer(const std::string& name) const;
    std::string layerToName(int layer) const;
    // Mask of the named layers; unknown names add nothing.
    uint32_t getMask(const std::vector<std::string>& names) const;

private:
    std::unordered_set<std::string> tags_;
    std::string layers_[32];
};

struct LayerMask {
    uint32_t value = 0xFFFFFFFFu;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
};

}  // namespace engine
