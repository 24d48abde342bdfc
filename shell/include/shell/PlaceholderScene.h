#pragma once
// Stands in for a feature scene that is not built yet: the scene shows a label naming itself. A
// tutorial placeholder ends its tutorial one frame after it loads, so the table walks on.
#include "engine/Component.h"

namespace shell {

class PlaceholderScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PlaceholderScene>& t);

    void start() override;

    bool endsTutorial = false;

private:
    engine::Routine endLater();
};

}  // namespace shell
