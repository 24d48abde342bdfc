#pragma once
// Keeps the scale its object was authored with (`maxScale`) and starts it at scale one; `maxSet`
// grows it back, `reSet` shrinks it to one again.
#include "engine/Component.h"
#include "engine/Math.h"

namespace models::bremto {

class LineMaxScaleSave : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LineMaxScaleSave>& t);
    void start() override;
    void onDestroy() override;
    void reSet();
    void maxSet();

    engine::Vec3 maxScale{1, 1, 1};

private:
    engine::Ref<engine::Transform> mTra;
};

}  // namespace models::bremto
