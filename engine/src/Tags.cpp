/*
 * Holds the known tags and the names of 32 layers, and turns layer names into numbers and bit
 * masks. An empty string stands for a layer without a name, and setLayerName keeps the other names
 * unique so that a lookup has one answer.
 */
#include "engine/Tags.h"

#include "engine/Log.h"

namespace engine {

Tags::Tags() {
    for (const char* t : {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"})
        tags_.insert(t);
    layers_[0] = "Default";
    layers_[1] = "TransparentFX";
    layers_[2] = "Ignore Raycast";
    layers_[4] = "Water";
    layers_[5] = "UI";
}

void Tags::setLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return;
    // An empty name finds no holder, so several layers can be cleared.
    int holder = nameToLayer(name);
    if (holder >= 0 && holder != layer) {
        ELOG_ERROR("layers {} and {} are both named '{}'; layer {} keeps the name", holder, layer, name, holder);
        return;
    }
    layers_[layer] = name;
}

int Tags::nameToLayer(const std::string& name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (layers_[i] == name) return i;
    return -1;
}

std::string Tags::layerToName(int layer) const { return layer >= 0 && layer < 32 ? layers_[layer] : ""; }

uint32_t Tags::getMask(const std::vector<std::string>& names) const {
    uint32_t m = 0;
    for (auto& n : names) {
        int l = nameToLayer(n);
        // Unknown names add no bit. With the built-in names, "Water" and "UI" give 16 | 32 = 48.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

}  // namespace engine
