#pragma once
// The dark backdrop a library skill shows behind itself: the scene's one `filter`, whose child
// "Back Filter" is the dark plane. It starts hidden and frees the backdrop's owner.
#include "engine/Component.h"

namespace models::bremto {

class GameFilter : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<GameFilter>& t);
    static engine::Ref<GameFilter> filter;

    void start() override;
    // Shown when its object is active.
    bool shown() const;
};

}  // namespace models::bremto
