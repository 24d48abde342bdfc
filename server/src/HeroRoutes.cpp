/*
 * Answers requests that spend or reset a hero's stat points, change skill slots and reward the
 * questionnaire. The stat and skill routes find their hero through heroNamed and work on the
 * record inside s.heroinfo itself. The routes read and check their input, and compute new figures,
 * before they assign anything, so a refused request leaves the player's data as it was. Errors
 * leave as exceptions, not as reply texts.
 */
#include "server/HeroRoutes.h"

#include "server/JsonFields.h"
#include "server/RecordKeys.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <limits>

namespace server {

namespace {
constexpr size_t kSkillSlots = 5;
constexpr size_t kStats = 4;
constexpr int kResetPrice = 10;

// a + b, refused when it leaves the range of a stored number.
int added(int64_t a, int64_t b, const char* what) {
    // Summed in 64 bits, so that two int values can't overflow before the check: 2147483647 + 1 is
    // seen as 2147483648 and refused.
    int64_t sum = a + b;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        throw RequestError(what, std::string(what) + " would leave the range of a number");
    return static_cast<int>(sum);
}

int slotNumber(const Request& r) {
    int slot = r.form.integer("eq_idx");
    // The sign is tested first because the cast would turn -1 into a huge number. Accepted slots
    // are 0 to 4, which lets fiveSkillSlots index without a check of its own.
    if (slot < 0 || static_cast<size_t>(slot) >= kSkillSlots)
        throw RequestError("eq_idx", "\"eq_idx\" " + std::to_string(slot) + " is no skill slot");
    return slot;
}

// Slots 0 to 4 as stored (a short list reads as empty slots), with `slot` set to `skill`.
std::vector<int> fiveSkillSlots(const DefinedUserHero& h, int slot, int skill) {
    std::vector<int> slots(kSkillSlots, -1);
    // The result has exactly five entries: a shorter list is filled up with -1, and entries from
    // the sixth on are dropped.
    for (size_t k = 0; k < kSkillSlots && k < h.equipSkill.size(); ++k) slots[k] = h.equipSkill[k];
    slots[static_cast<size_t>(slot)] = skill;
    return slots;
}

// A stat list shorter than four reads as zeros at its missing places.
int statAt(const DefinedUserHero& h, size_t k) { return k < h.addedStat.size() ? h.addedStat[k] : 0; }

// The questionnaire's answers 1 to 4 and the follower each gives.
constexpr std::array<int, 4> kSelectionFollowers = {99051009, 99051011, 99051011, 99051009};
}  // namespace

namespace routes {

DefinedUserHero& heroNamed(CLogicClients& s, const Request& r, const char* formKey) {
    int number = r.form.integer(formKey);
    // The result refers to the element in s.heroinfo, so changes through it reach the player's
    // data; it must not be kept across a change to the list's size.
    for (auto& h : s.heroinfo)
        if (h.index == number) return h;
    throw RequestError(formKey, std::string("\"") + formKey + "\" " + std::to_string(number) + " names no hero");
}

std::string editHero(CLogicClients& s, const Request& r) {
    static const std::array<const char*, kStats> keys = {"st_str", "st_con", "st_cha", "st_int"};
    std::array<int, kStats> spend{};
    for (size_t k = 0; k < kStats; ++k) spend[k] = r.form.integer(keys[k]);
    // The hero is found before a point is taken, so an unknown hero costs nothing.
    DefinedUserHero& h = heroNamed(s, r, "h_seq");
    int64_t total = 0;
    std::vector<int> stats(kStats);
    for (size_t k = 0; k < kStats; ++k) {
        total += spend[k];
        stats[k] = added(statAt(h, k), spend[k], keys[k]);
    }
    // The last step that can throw; the assignments start after it. With 12 points and a spend of
    // 3, 0, 2, 0 the total is 5 and 7 points are left.
    int left = added(s.userinfo.statePoint, -total, "statePoint");
    s.userinfo.statePoint = left;
    h.addedStat = stats;
    s.writeUserInfo();
    s.rewriteHeroList();
    return jsonf::render(engine::Json(h.addedStat));
}

std::string initHero(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    // The spent points are added back to the free ones: 4 free points and stats of 3, 0, 2, 0 give
    // 9. The sum is kept in 64 bits, and adding 0 below is there for the range check alone.
    int64_t points = s.userinfo.statePoint;
    for (int v : h.addedStat) points += v;
    int statePoint = added(points, 0, "statePoint");
    // Computed before either figure is assigned, so a price that can't be booked leaves the points
    // alone too.
    int diamond = added(s.userinfo.diamond, -kResetPrice, "diamond");
    s.userinfo.statePoint = statePoint;
    s.userinfo.diamond = diamond;
    h.addedStat.assign(kStats, 0);
    s.writeUserInfo();
    s.rewriteHeroList();
    return "";
}

std::string equipSkill(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    int slot = slotNumber(r);
    int skill = r.form.integer("s_idx");
    h.equipSkill = fiveSkillSlots(h, slot, skill);
    return "1";
}

std::string equipSkillOff(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    // -1 marks an empty slot; the other four keep their skills.
    h.equipSkill = fiveSkillSlots(h, slotNumber(r), -1);
    return "1";
}

std::string selectionReward(CLogicClients& s, const Request& r) {
    int select = r.form.integer("select");
    if (select < 1 || static_cast<size_t>(select) > kSelectionFollowers.size())
        throw RequestError("select", "\"select\" " + std::to_string(select) + " is no answer");
    // Answers count from 1 and the array from 0: answer 2 takes entry 1, follower 99051011.
    int index = kSelectionFollowers[static_cast<size_t>(select - 1)];
    int grade = ServerSheets::intWhere("follower", "idataindex", index, "iclass");
    int max = ServerSheets::intWhere("follower", "idataindex", index, "imax");
    s.followinfo.emplace_back(RecordKeys::drawnFollowerKey(s), s.userinfo.key, index, grade, -1, -1, 0, 0.0f, max);
    // The reply is rendered from the record just added, so it carries the same key as the stored
    // one.
    return jsonf::render(engine::Json{{"reward1", s.followinfo.back().toJson()}, {"reward2", nullptr}});
}

}  // namespace routes

}  // namespace server
