/*
 * Remembers the scale an object starts with and switches between it and a scale of 1. Both
 * switches do nothing before start or after onDestroy, when mTra is empty.
 */
#include "bremto/LineMaxScaleSave.h"

#include "engine/Describe.h"
#include "engine/Transform.h"

namespace models::bremto {

void LineMaxScaleSave::describe(engine::TypeInfo<LineMaxScaleSave>& t) {
    t.base<engine::Behaviour>();
    t.field("maxScale", &LineMaxScaleSave::maxScale);
    t.method("reSet", &LineMaxScaleSave::reSet);
    t.method("maxSet", &LineMaxScaleSave::maxSet);
}

void LineMaxScaleSave::start() {
    mTra = engine::Ref<engine::Transform>(transform());
    // Must be read before reSet, which overwrites the scale.
    maxScale = mTra->localScale();
    reSet();
}

void LineMaxScaleSave::onDestroy() { mTra.reset(); }

void LineMaxScaleSave::reSet() {
    if (mTra) mTra->setLocalScale({1, 1, 1});
}

void LineMaxScaleSave::maxSet() {
    if (mTra) mTra->setLocalScale(maxScale);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::LineMaxScaleSave)
