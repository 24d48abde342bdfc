/*
 * Fetches the current world's settings on each call, keeping no cached reference.
 */
#include "PrefsStore.h"

#include "engine/World.h"

namespace StateMachine::Action::Prefs {

engine::Settings& store() { return engine::World::current().settings(); }

}  // namespace StateMachine::Action::Prefs
