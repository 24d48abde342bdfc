#pragma once
// Small helpers the world map's panels share: sheet cells, texts in the player's language, and
// the show, text and sprite settings of objects found by path below a panel (a missing object is
// passed over).
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Sprite;
}

namespace worldmap::panel {

// A text written in the code, in the player's language.
std::string text(const char* korean);
// A column name with the player's language suffix.
std::string lang(const char* column);
// The cell, "" when the sheet, column or row is missing.
const std::string& cell(std::string_view sheet, std::string_view column, int row);
// Column `column` of the first row whose `key` cell is `value`; "" when there is none.
const std::string& cellFind(std::string_view sheet, std::string_view key, std::string_view value, std::string_view column);

engine::Transform* childAt(engine::Transform* from, const std::string& path);
engine::ui::Sprite* spriteAt(engine::Transform* from, const std::string& path);
void setShown(engine::Transform* from, const std::string& path, bool shown);
// The object's own active flag; false when it is missing.
bool isShown(engine::Transform* from, const std::string& path);
void setText(engine::Transform* from, const std::string& path, const std::string& value);
// The sprite name with the atlas that holds it.
void showSprite(engine::ui::Sprite* sprite, const std::string& name);
void showSprite(engine::Transform* from, const std::string& path, const std::string& name);
// Takes a run-time copy out of its list at once (hidden and nameless); it is destroyed at the
// frame's end.
void dropCopy(engine::Transform* copy);
// A copy of `source` under `parent` named `name`.
engine::Transform* copyOf(engine::GameObject& source, engine::Transform* parent, const std::string& name);

}  // namespace worldmap::panel
