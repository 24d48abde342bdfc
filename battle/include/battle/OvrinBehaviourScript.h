#pragma once
// The base of every battle participant (the ordinary unit, the boss, the boss's hit proxies):
// the one registry of participants that area effects, auras, targeting and tear-downs walk, the
// buff storage of the effects applied to it, and the class name battle code compares instead of
// testing types. Pooled units are deactivated, not destroyed, so inactive and dead participants
// stay registered; walkers filter by active state, tag or class name.
#include "engine/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace battle {

class BuffEffect;

class OvrinBehaviourScript : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<OvrinBehaviourScript>& t);
    using EffectDic = std::map<std::string, std::shared_ptr<const BuffEffect>, std::less<>>;

    // Every registered participant, in registration order (empty, never absent, on first use).
    // An entry tests false once its participant is destroyed.
    static std::vector<engine::Ref<OvrinBehaviourScript>>& OvrinScriptList();

    const std::string& getClassName() const { return className; }
    void scriptListAdd();
    // Nothing happens when this participant is not registered.
    void scriptListRemove();

    // Makes the buff storage, names the class and registers "CharBattle" and "BossChar". A
    // derived class with a start of its own runs this first.
    void start() override;
    // Takes the participant out of the registry; a derived class's own onDestroy calls this.
    void onDestroy() override;

    // Without an effect: recompute the end stats from the base stats and every stored effect.
    // With one: one periodic pulse of that effect.
    virtual void buffEffectUpdate(const BuffEffect* effect) = 0;
    virtual void setClassName() = 0;
    virtual float getRes() = 0;

    // Whether the participant holds buff storage (made when it starts).
    bool hasBuffStorage() const { return buffEffectDic.has_value() && buffKeyList.has_value(); }

    std::optional<EffectDic> buffEffectDic;                // effect id to effect
    std::optional<std::vector<std::string>> buffKeyList;  // effect ids in application order
    std::string className;
};

}  // namespace battle
