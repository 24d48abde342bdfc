#pragma once
// Scene decoration: before its first frame it plays clip "32" once and then loops "11".
#include "engine/Component.h"

namespace models::bremto {

class Ani1 : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Ani1>& t);
    void start() override;
};

}  // namespace models::bremto
