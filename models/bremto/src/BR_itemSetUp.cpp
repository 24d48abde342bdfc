/*
 * Attaches item copies to one or two parent transforms, choosing them from the digits in the
 * object's own name. Enabling the object asks BR_itemSelectData for an item name and passes it to
 * itemSet, which builds the template keys; attach then copies the templates found in
 * ItemGOManager. Disabling destroys the first child of each parent, so enabling again does not
 * pile up copies. The template dictionary must be filled before an object is enabled.
 */
#include "bremto/BR_itemSetUp.h"

#include "bremto/BR_itemSelectData.h"
#include "bremto/ItemGOManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <cctype>
#include <fmt/format.h>

namespace models::bremto {

namespace {

constexpr std::string_view kClone = "(Clone)";
constexpr size_t kCodeLength = 6;
constexpr size_t kClassDigit = 2;
constexpr size_t kLevelDigit = 5;

// An empty string is refused, which keeps std::stoi from throwing on it. The unsigned char matters
// because isdigit is undefined for negative values.
bool allDigits(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return !s.empty();
}

}  // namespace

void BR_itemSetUp::describe(engine::TypeInfo<BR_itemSetUp>& t) {
    t.base<engine::Behaviour>();
    t.field("item1_parent", &BR_itemSetUp::item1_parent);
    t.field("item2_parent", &BR_itemSetUp::item2_parent);
    t.method("itemSet", &BR_itemSetUp::itemSet);
}

// Instantiated objects carry the "(Clone)" mark in their name, which would otherwise fail the
// digit check.
std::string BR_itemSetUp::code() const {
    std::string n = name();
    if (auto at = n.find(kClone); at != std::string::npos) n.erase(at, kClone.size());
    return n;
}

void BR_itemSetUp::onEnable() {
    const std::string n = code();
    std::string itemName;
    // For "011203" the digit at index 2 is 1 and gives class 0, and the last digit passes 3 as the
    // level. A class digit of 0 is excluded because it would give -1. When a test fails the name
    // stays empty and itemSet works from the code alone.
    if (n.size() == kCodeLength && BR_itemSelectData::my && n[kClassDigit] != '0' && std::isdigit(static_cast<unsigned char>(n[kClassDigit])) &&
        std::isdigit(static_cast<unsigned char>(n[kLevelDigit])))
        itemName = BR_itemSelectData::my->getItemName(n[kClassDigit] - '1', n[kLevelDigit] - '0');
    itemSet(itemName);
}

void BR_itemSetUp::onDisable() {
    if (!item1_parent) return;
    if (item1_parent->childCount() > 0) world().destroy(item1_parent->child(0)->gameObject());
    if (item2_parent && item2_parent->childCount() > 0) world().destroy(item2_parent->child(0)->gameObject());
}

void BR_itemSetUp::itemSet(std::string itemName) {
    const std::string n = code();
    if (!allDigits(n)) {
        ELOG_ERROR("BR_itemSetUp: the object name \"{}\" is no item code", name());
        return;
    }
    const int number = std::stoi(n);
    if (item1_parent) {
        // The number loses its leading zeros in stoi, so the key is padded back to six digits:
        // 11203 becomes "011203".
        const std::string key = itemName.empty() ? fmt::format("{:06d}", number + kFirstOffset) : itemName;
        attach(key, *item1_parent, {1, 1, 1});
    }
    // Only codes with 1 as the class digit get a second item, as in "011203".
    if (n.size() > kClassDigit && n[kClassDigit] == '1' && item2_parent) {
        std::string key;
        if (itemName.empty()) key = "0" + std::to_string(number + kSecondOffset);
        else if (allDigits(itemName)) key = fmt::format("{:06d}", std::stoi(itemName) + kSecondFromItem);
        else {
            ELOG_ERROR("BR_itemSetUp on \"{}\": the item \"{}\" is not a number", name(), itemName);
            return;
        }
        // The second copy is mirrored on all three axes.
        attach(key, *item2_parent, {-1, -1, -1});
    }
}

bool BR_itemSetUp::attach(const std::string& key, engine::Transform& parent, engine::Vec3 scale) {
    auto* items = ItemGOManager::my.get();
    auto it = items ? items->itemDic.find(key) : decltype(items->itemDic)::iterator{};
    // The manager is tested first, so the empty iterator made without one is never compared.
    if (!items || it == items->itemDic.end() || !it->second) {
        ELOG_ERROR("BR_itemSetUp on \"{}\": no item template \"{}\"", name(), key);
        return false;
    }
    engine::GameObject* copy = world().instantiate(*it->second, &parent);
    if (!copy) return false;
    // The local pose is reset after parenting, so the copy sits exactly on its parent whatever
    // pose the template had.
    copy->transform()->setLocalPosition({});
    copy->transform()->setLocalEulerAngles({});
    copy->transform()->setLocalScale(scale);
    return true;
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BR_itemSetUp)
