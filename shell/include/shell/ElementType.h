#pragma once
// A hero's element as the hero record keeps it (the element in play comes from the armour's row).
namespace shell {

enum class ElementType { Fire = 0, Wind = 1, Darkness = 2, Land = 3, Non = 4 };

}  // namespace shell
