#include "territory/CharDeck.h"

#include "engine/Describe.h"

namespace territory {

void CharDeck::describe(engine::TypeInfo<CharDeck>& t) {
    t.base<engine::Behaviour>();
    t.field("TargetDefSlot", &CharDeck::TargetDefSlot);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::CharDeck)
