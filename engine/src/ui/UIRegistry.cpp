/*
 * Gives each world its own UIRegistry through the world's service lookup.
 */
#include "engine/ui/UIRegistry.h"

#include "engine/World.h"

namespace engine::ui {

UIRegistry& UIRegistry::of(World& w) { return w.service<UIRegistry>(); }

}  // namespace engine::ui
