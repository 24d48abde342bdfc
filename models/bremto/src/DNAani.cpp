#include "bremto/DNAani.h"

#include "engine/Describe.h"
#include "engine/anim/Animation.h"

namespace models::bremto {

void DNAani::describe(engine::TypeInfo<DNAani>& t) { t.base<engine::Behaviour>(); }

void DNAani::start() {
    if (auto* anim = getComponent<engine::Animation>()) anim->play("DNA1");
}

// One waiting "DNA2" is enough: queueing it again each frame would only grow the queue.
void DNAani::update() {
    auto* anim = getComponent<engine::Animation>();
    if (anim && !anim->isQueued("DNA2")) anim->playQueued("DNA2");
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::DNAani)
