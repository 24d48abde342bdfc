#pragma once
// One applied buff or debuff: its timing record and the participants that received it. Made by
// its source from a row key and a candidate list: each candidate in order passes with the row's
// chance and gets the effect stored. The source then hands it to the buff manager, which ends it
// on time; a buff no candidate took still waits until its end.
#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {

class BuffInfo;
class OvrinBehaviourScript;

class Buff {
public:
    // None (logged) when the row cannot be read.
    static std::shared_ptr<Buff> create(const std::string& buffIndex,
                                        const std::vector<OvrinBehaviourScript*>& candidates);

    explicit Buff(std::unique_ptr<BuffInfo> info);
    ~Buff();

    // Stores the effect on the target and lets it recompute; a target without buff storage or
    // already holding this effect id is left as it is.
    void buffAdd(OvrinBehaviourScript* target);
    // Removes the effect from every target still there (each recomputes), then forgets the
    // targets and the timing record.
    void buffEnd();

    // None once ended.
    const BuffInfo* getBuffInfo() const { return buffInfo_.get(); }
    BuffInfo* getBuffInfo() { return buffInfo_.get(); }
    const std::vector<engine::Ref<OvrinBehaviourScript>>& BuffEffectTarget() const { return buffEffectTarget_; }

private:
    // Numbers the effect id while a listed buff or a candidate already holds it.
    void makeEffectIDUnique(const std::vector<OvrinBehaviourScript*>& candidates);

    std::unique_ptr<BuffInfo> buffInfo_;
    std::vector<engine::Ref<OvrinBehaviourScript>> buffEffectTarget_;
};

}  // namespace battle
