#pragma once
// Stands in for a feature scene that is not built yet: the scene shows a label naming itself. A
// tutorial placeholder ends its tutorial one frame after it loads, so the table walks on; one in a
// tutorial's chain of scenes (`recordsStep`) records that step instead, one frame after it loads,
// and goes home whatever the record's answer.
#include "engine/Component.h"

#include <string>

namespace shell {

class PlaceholderScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PlaceholderScene>& t);

    void start() override;

    bool endsTutorial = false;
    std::string recordsStep;

private:
    engine::Routine endLater();
};

}  // namespace shell
