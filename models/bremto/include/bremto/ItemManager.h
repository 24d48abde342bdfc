#pragma once
// An editor record: a category and its object templates (paths; "" for none).
#include <string>
#include <vector>

namespace models::bremto {

struct ItemManager {
    std::string categoryName;
    std::vector<std::string> itemGo;
    // The name and every template set to none.
    void value_Null() {
        categoryName.clear();
        for (auto& g : itemGo) g.clear();
    }
};

}  // namespace models::bremto
