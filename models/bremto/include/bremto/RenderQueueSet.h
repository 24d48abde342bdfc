#pragma once
// Sets a material's render queue when the component is created: `mat` (a material path), or,
// without one, the material of the renderer on the same object.
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class RenderQueueSet : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RenderQueueSet>& t);
    void awake() override;

    std::string mat;
    int renderQueue = 0;
};

}  // namespace models::bremto
