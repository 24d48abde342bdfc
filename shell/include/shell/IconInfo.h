#pragma once
// On the "IconInfo" child of a result icon: the item the icon shows, which the overlay opens in
// the item detail popup when the icon is touched.
#include "engine/Component.h"

#include <memory>

namespace shell {

class Item;

class IconInfo : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<IconInfo>& t);

    std::shared_ptr<Item> targetItem;
};

}  // namespace shell
