#pragma once
// A marker the home scene may carry; it does nothing.
#include "engine/Component.h"

namespace territory {

class MainSceneDebug : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<MainSceneDebug>& t);
};

}  // namespace territory
