#pragma once
// Scene decoration: plays "DNA1" before its first frame and every frame queues "DNA2" to follow
// the clips playing now.
#include "engine/Component.h"

namespace models::bremto {

class DNAani : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DNAani>& t);
    void start() override;
    void update() override;
};

}  // namespace models::bremto
