#pragma once
// An editor record: a category and its clip names.
#include <string>
#include <vector>

namespace models::bremto {

struct AnimationManager {
    std::string categoryName;
    std::vector<std::string> aniName;
    // The name and every clip name set to none.
    void value_Null() {
        categoryName.clear();
        for (auto& a : aniName) a.clear();
    }
};

}  // namespace models::bremto
