#pragma once
// The hero models the competitive screens stand in their popups and rooms (the top ten's stands,
// the profile page, the raid room's slots): a display copy of a model template without its battle
// parts and its skill child, placed by the model's popup settings, armed, put on the UI layer
// and animated by the asset hub's clip names.
#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace worldmap::popup {

// A model or weapon number written with eight digits, as the templates are named.
std::string padded8(int n);
// None (logged) when the template is missing. `skillNumber` names the child "Skill" + n to drop.
engine::GameObject* makeModel(engine::World& world, const std::string& templateName, int skillNumber);
// Under `holder` at the model's popup position, turned by its popup rotation plus `extraYaw`,
// at its popup scale × 0.8; named without "(Clone)" and shown.
void placeOnStand(engine::GameObject* model, engine::Transform* holder, float extraYaw);
// Under `holder` at zero position and rotation, named without "(Clone)" and shown.
void placeAtAnchor(engine::GameObject* model, engine::Transform* holder);
// The weapon named by a weapon number (written with eight digits).
void arm(engine::GameObject* model, const std::string& weaponNumber);
// Every descendant on the layer "UI"; the model keeps its own.
void toUiLayer(engine::GameObject* model);
// The clip of an animation category by the asset hub's dictionary, "" when it has none.
std::string clipOf(const std::string& category);
void playClip(engine::GameObject* model, const std::string& category);
// "Appear01", then "Victory01" once, then `idle` looping.
void playAppearance(engine::GameObject* model, const std::string& idle);

}  // namespace worldmap::popup
