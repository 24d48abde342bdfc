#pragma once
// Dresses a figure with item templates chosen by its object name: the name (without "(Clone)")
// is a six-digit code whose character 2 is the class digit and character 5 the level digit. The
// first item goes under `item1_parent`; class '1' also mirrors a second one under `item2_parent`.
// Disabling takes both off again.
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class BR_itemSetUp : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BR_itemSetUp>& t);
    static constexpr int kFirstOffset = 10000;
    static constexpr int kSecondOffset = 14000;
    static constexpr int kSecondFromItem = 4000;

    void onEnable() override;
    void onDisable() override;
    // Attaches the items for itemName ("": chosen by the name code).
    void itemSet(std::string itemName);

    engine::Ref<engine::Transform> item1_parent;
    engine::Ref<engine::Transform> item2_parent;

private:
    std::string code() const;
    bool attach(const std::string& key, engine::Transform& parent, engine::Vec3 scale);
};

}  // namespace models::bremto
