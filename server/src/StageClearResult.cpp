/*
 * Builds the JSON reply for a cleared stage: one object with the rewards, followed by an array
 * with one object per hero. render owns the writer and lends it to each hero's write, which adds
 * its object at the current place in the array.
 */
#include "server/StageClearResult.h"

#include "server/JsonWriter.h"

namespace server {

StageClearResultHero::StageClearResultHero(int heroIndex_, int nowExp_, int obtainExp_)
    : heroIndex(heroIndex_), nowExp(nowExp_), obtainExp(obtainExp_) {}

void StageClearResultHero::write(JsonWriter& w) const {
    w.beginObject();
    w.key("heroIndex").value(heroIndex);
    w.key("nowExp").value(nowExp);
    w.key("obtainExp").value(obtainExp);
    w.endObject();
}

StageClearResult::StageClearResult(int gold_, std::string rewardKey_, int skillPoint_, int rewardIndex_, int honor_,
                                   int medal_, int statPoint_)
    : gold(gold_), rewardKey(std::move(rewardKey_)), skillPoint(skillPoint_), rewardIndex(rewardIndex_),
      honor(honor_), medal(medal_), statPoint(statPoint_) {}

// The constructor takes no heroes, so herosExp must be filled before this call; when it is empty,
// the reply still carries the key with an empty array.
std::string StageClearResult::render() const {
    JsonWriter w;
    w.beginObject();
    w.key("gold").value(gold);
    w.key("rewardKey").value(rewardKey);
    w.key("skillPoint").value(skillPoint);
    w.key("rewardIndex").value(rewardIndex);
    w.key("honor").value(honor);
    w.key("medal").value(medal);
    w.key("statPoint").value(statPoint);
    w.key("herosExp").beginArray();
    for (auto& h : herosExp) h.write(w);
    w.endArray();
    w.endObject();
    return w.take();
}

}  // namespace server
