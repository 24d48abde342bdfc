/*
 * Offers one method that can be called by its registered name and that does no more than write a
 * log line.
 */
#include "battle/devscenes/TestSkillFireObject.h"

#include "engine/Describe.h"
#include "engine/Log.h"

namespace battle {

void TestSkillFireObject::describe(engine::TypeInfo<TestSkillFireObject>& t) {
    t.base<engine::Behaviour>();
    t.method("fireObjectEnd", &TestSkillFireObject::fireObjectEnd);
}

void TestSkillFireObject::fireObjectEnd() { ELOG_INFO("addObjectEnd"); }

}  // namespace battle

ENGINE_DESCRIBED(battle::TestSkillFireObject)
