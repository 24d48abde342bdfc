// A component class without its own describe, added in a source that does not include the
// describe header: its description would be missing from the binary.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace {
struct Plain : engine::Behaviour {};
}  // namespace

void addPlain(engine::GameObject& go) { go.addComponent<Plain>(); }
