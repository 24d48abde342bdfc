#pragma once
// Holds the tweeners of its object and a key; it only marks itself set up when it starts and
// reacts to no key.
#include "engine/Component.h"

#include <vector>

namespace engine::ui {
class Tweener;
}

namespace shell {

class TweenKeyDownPlayer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TweenKeyDownPlayer>& t);
    void start() override;
    // Every tweener on its object, looked up on first use.
    const std::vector<engine::ui::Tweener*>& Tweener();

    int key = 0;
    bool isInit = false;

private:
    std::vector<engine::ui::Tweener*> mTweener;
    bool looked_ = false;
};

}  // namespace shell
