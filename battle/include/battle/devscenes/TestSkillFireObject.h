#pragma once
// A log-only completion receiver for test shots: "fireObjectEnd" logs "addObjectEnd".
#include "engine/Component.h"

namespace battle {

class TestSkillFireObject : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TestSkillFireObject>& t);
    void fireObjectEnd();
};

}  // namespace battle
