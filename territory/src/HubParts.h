#pragma once
// Small services the hub menu's pieces share: objects below "GameScene" and below the hub, shown
// or hidden (a missing one is passed over), labels, the OK dialog with an in-code text and the
// player's tutorial record.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
namespace shell {
class UserInfo;
}

namespace territory {

class MainUI;

namespace hub {

inline constexpr const char* kNotReady = "준비중입니다.";

engine::GameObject* underGameScene(std::string_view path);
// The object at `path` below the hub; null when there is none.
engine::GameObject* child(const MainUI& hub, std::string_view path);
void setShown(engine::GameObject* go, bool on);
// Shows "GameScene/<path>"; a missing one is a logged content error.
void showUnderGameScene(std::string_view path);
std::string inCode(std::string_view text);
void okDialog(std::string_view text);
bool recorded(const shell::UserInfo& u, std::string_view id);
void setLabel(engine::GameObject* go, const std::string& text);

}  // namespace hub
}  // namespace territory
