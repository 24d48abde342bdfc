#pragma once
// A small buffable participant for the battle tests: it takes its class name from `kind`, and
// writes down, in order, the hooks the buff rules call and the messages groups send it. The label
// recorder stands in for the HUD's floating label and keeps the texts it was sent.
#include "battle/LabelMessage.h"
#include "battle/StatParticipant.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace tests {

class TestParticipant : public battle::StatParticipant {
public:
    static void describe(engine::TypeInfo<TestParticipant>& t);

    void setClassName() override { className = kind; }
    void setTargetTag(std::string targetTag) override;
    void buffDamage(int amount) override {
        damageTaken += amount;
        ++damageCount;
    }
    void buffHeal(int amount) override {
        healed += amount;
        ++healCount;
    }
    void barSpriteCharSet(bool enemy) { calls.push_back(std::string("barSpriteCharSet ") + (enemy ? "1" : "0") + " key " + charUnitKey); }
    void barSpriteSet(bool enemy) { calls.push_back(std::string("barSpriteSet ") + (enemy ? "1" : "0") + " key " + charUnitKey); }
    void setSMPosTarget(engine::Vec3 target);

    std::string kind = "CharBattle";
    std::string lastTargetTag;
    std::vector<std::string> calls;
    int damageTaken = 0;
    int damageCount = 0;
    int healed = 0;
    int healCount = 0;
    engine::Vec3 moveTarget{};
};

class LabelRecorder : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LabelRecorder>& t);
    // Every text shown by any recorder, in the order they were sent.
    static std::vector<battle::LabelMessage>& shown();
    void labelSetMessage(battle::LabelMessage m) { shown().push_back(m); }
};

}  // namespace tests
