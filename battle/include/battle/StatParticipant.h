#pragma once
// A participant with a stats block: the ordinary unit and the boss both derive from it, so the
// buff rules are written once. A recompute sets the end stats from the base stats and every
// stored effect (in application order), floats each effect's text over the model's gauge point,
// shows its effect object under the child "Buff", pauses the unit's graph while a stun is stored
// and passes the default target tag on. A pulse applies one periodic effect (bleed, regeneration)
// through the damage intake and heal hooks. The boss ("BossChar") takes no stun and no bleed, and
// once its HP is gone only hides its effect objects.
#include "battle/BattleStats.h"
#include "battle/OvrinBehaviourScript.h"
#include "engine/Math.h"

#include <string>

namespace models::bremto {
class OvrinChar;
}

namespace battle {

class StatParticipant : public OvrinBehaviourScript {
public:
    static void describe(engine::TypeInfo<StatParticipant>& t);

    void buffEffectUpdate(const BuffEffect* effect) override;
    float getRes() override { return stats.endRes; }

    // The tag the participant's targets carry ("My" or "Enumy"); also the message "setTargetTag".
    virtual void setTargetTag(std::string targetTag) = 0;
    // A bleed pulse: ordinary, non-critical damage through the participant's intake.
    virtual void buffDamage(int amount) = 0;
    // A regeneration pulse through the participant's heal.
    virtual void buffHeal(int amount) = 0;

    // A floating text over the model's gauge point: a "DamageLabel" from the shared pool, sent
    // "labelSetMessage" with a LabelMessage (a receiver is required).
    void textLabelView(const std::string& text);

    // The model component: the game model when the object has one, else the library model.
    models::bremto::OvrinChar* model() const;
    // The model's gauge point (the object's position without a gauge).
    engine::Vec3 gaugePoint() const;
    // Hides every child of "Buff".
    void hideBuffObjects();

    BattleStats stats;
    // The unit group the participant fights in ("U" + cell or "E" + slot), empty outside groups.
    std::string charUnitKey;

protected:
    bool isBoss() const { return className == "BossChar"; }

private:
    struct EffectFlags {
        bool stunned = false;
        bool defenceIgnored = false;
        float instantKill = 0;
    };
    void recompute();
    void pulse(const BuffEffect& effect);
    void resetEndStats();
    void clampEndStats();
    void showEffect(const BuffEffect& effect);
    void applyCode(const BuffEffect& effect, EffectFlags& flags);
    void setStunned(bool stunned);
};

}  // namespace battle
