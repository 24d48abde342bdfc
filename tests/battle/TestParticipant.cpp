/*
 * Registers the members of the test participant and the label recorder under string names, so that
 * they can be reached by name, and logs the calls that arrive. Each logged line includes the
 * unit's tag at that moment, which lets a test check whether a hook ran before or after a tag
 * change.
 */
#include "TestParticipant.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"

namespace tests {

void TestParticipant::describe(engine::TypeInfo<TestParticipant>& t) {
    t.base<battle::StatParticipant>();
    t.field("kind", &TestParticipant::kind);
    t.method("barSpriteCharSet", &TestParticipant::barSpriteCharSet);
    t.method("barSpriteSet", &TestParticipant::barSpriteSet);
    t.method("setSMPosTarget", &TestParticipant::setSMPosTarget);
}

void TestParticipant::setTargetTag(std::string targetTag) {
    lastTargetTag = targetTag;
    calls.push_back("setTargetTag " + targetTag + " tag " + gameObject()->tag());
}

void TestParticipant::setSMPosTarget(engine::Vec3 target) {
    moveTarget = target;
    calls.push_back("setSMPosTarget key " + charUnitKey + " tag " + gameObject()->tag());
}

void LabelRecorder::describe(engine::TypeInfo<LabelRecorder>& t) {
    t.base<engine::Behaviour>();
    t.method("labelSetMessage", &LabelRecorder::labelSetMessage);
}

std::vector<battle::LabelMessage>& LabelRecorder::shown() {
    // One list for the whole process: texts stay in it from test to test until somebody clears it.
    static std::vector<battle::LabelMessage> texts;
    return texts;
}

}  // namespace tests

ENGINE_DESCRIBED(tests::TestParticipant)
ENGINE_DESCRIBED(tests::LabelRecorder)
