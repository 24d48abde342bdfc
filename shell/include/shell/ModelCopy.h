#pragma once
// The display copy of a unit template that the detail popups and the loading-tip card show: made
// through the asset hub's template dictionary and hidden at once, without the parts that would
// make it act (its battle unit, its state-machine runner, its navigation agent and, unless kept,
// its weapon support). The parts go by their registered type names, so a copy made where one of
// them is not built simply has none to remove.
#include <span>
#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace shell {

class ModelCopy {
public:
    static constexpr const char* kStripped[] = {"CharBattle", "StateMachineBehaviour", "NavMeshAgent", "WeaponSupport"};
    // The parts only battles use; an actor that still walks (a cut-scene's) sheds just these.
    static constexpr const char* kBattleParts[] = {"CharBattle", "StateMachineBehaviour"};

    // None (logged) when the hub is missing or cannot provide the template.
    static engine::GameObject* make(engine::World& world, const std::string& templateName, bool keepWeaponSupport);
    // The same copy without the named parts.
    static engine::GameObject* makeWithout(engine::World& world, const std::string& templateName,
                                           std::span<const char* const> stripped);
    // Places the copy under its holder by the template's popup settings (position, scale; the
    // rotation about the vertical axis is returned for the caller to give the copy or its holder).
    static float place(engine::GameObject& copy);
    // Puts every descendant on the layer, each child's own children before the child; `root`
    // keeps its own.
    static void setLayer(engine::Transform* root, int layer);
};

}  // namespace shell
