#pragma once
// Where the graphs' settings-store actions keep their entries: the world's settings store, under
// keys of their own ("graph." before the graph's key), so that clearing the graphs' entries
// leaves the app's own ones alone.
#include <string>

namespace engine {
class Settings;
}

namespace StateMachine::Action::Prefs {

inline constexpr const char* kGraphKeyPrefix = "graph.";

engine::Settings& store();
inline std::string storeKey(const std::string& key) { return kGraphKeyPrefix + key; }

}  // namespace StateMachine::Action::Prefs
