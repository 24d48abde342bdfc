/*
 * Holds the staging of the 3D scenes as data: a table from scene number to a plan of clip counts,
 * silent actors, opening poses and the acts tied to each row. Each block in makePlans starts from
 * an empty plan or from quiet(), changes what differs, and stores a copy under its number. The
 * acts are plain values built by helpers such as walk3D and report3D, so nothing moves while the
 * table is built. scene3DPlan builds the table on its first call and afterwards only looks plans
 * up.
 */
#include "cutscenes/scenes/Scene3DPlan.h"

#include <map>

namespace cutscenes {

namespace {

// The clip count clips() gives to each hero. Plan 5 writes its own list instead, with 50 for hero
// 0.
constexpr int kClips = 46;
using Flags = Scene3DPlan::Flags;

std::vector<int> clips(int heroes) { return std::vector<int>(static_cast<size_t>(heroes), kClips); }
// The end is included: upTo(2) gives 0, 1, 2, and a negative number gives an empty list.
std::vector<int> upTo(int last) {
    std::vector<int> out;
    for (int i = 0; i <= last; ++i) out.push_back(i);
    return out;
}

// Heroes `first` on walk to the markers, in order.
std::vector<Act3D> walks(std::initializer_list<const char*> markers, int first = 0) {
    // The order of the markers casts the heroes: with the default first of 0, three markers go to
    // heroes 0, 1 and 2. A hero cannot be skipped inside one call.
    std::vector<Act3D> out;
    int n = first;
    for (const char* m : markers) out.push_back(walk3D(hero3D(n++), m));
    return out;
}
// Appends the second list to a copy of the first, so the order is kept and the acts on the right
// come last. A bare braced list cannot be an operand of +, which is why the callers spell out
// std::vector<Act3D>.
std::vector<Act3D> operator+(std::vector<Act3D> a, const std::vector<Act3D>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A scene whose end fades after its last bubble, with `heroes` heroes of 46 clips each, the
// heroes 0 to `lastSilent` silent and every monster silent.
Scene3DPlan quiet(int heroes, int lastSilent) {
    // The first argument is a count and the second an index: quiet(4, 3) silences all four heroes,
    // quiet(4, 1) only heroes 0 and 1. Callers change single fields afterwards.
    Scene3DPlan p;
    p.fadeAfter = true;
    p.clipCounts = clips(heroes);
    p.silentHeroes = upTo(lastSilent);
    p.monsterFlags = Flags::AllSilent;
    return p;
}

std::map<int, Scene3DPlan> makePlans() {
    // Storing by plans[n] replaces what is there, so a number used by two blocks would keep only
    // the later one.
    std::map<int, Scene3DPlan> plans;
    const char* const groupMarkers[] = {"001", "002", "003"};

    {  // 005: the group advances, the two heroes leave.
        Scene3DPlan p;
        p.fadeAfter = true;
        p.clipCounts = {50, 46};
        p.ownFirstPose = true;
        p.heroExtras = {mirror3D(hero3D(0)), play3D(hero3D(0), "DirA03")};
        // All three group markers map to the same id.
        for (const char* m : groupMarkers) p.monsterMap.emplace_back(m, "15011040");
        Row3D advance{1, {walkRowMarker3D(monster3D(0)), silent3D(monster3D(0))}};
        // Monster 0 already has its acts above, hence the i + 1: monster 1 takes marker "001",
        // monster 2 "002" and monster 3 "003".
        for (int i = 0; i < 3; ++i)
            advance.acts.insert(advance.acts.end(), {turnAbout3D(monster3D(i + 1)),
                                                     walkRowMarker3D(monster3D(i + 1), groupMarkers[i]),
                                                     silent3D(monster3D(i + 1))});
        // The braces copy advance into the rows, so it has to be complete by now; acts added to it
        // later would not reach the plan.
        p.rows = {advance, {5, {play3D(hero3D(0), "DirA04", "Idle03"), mirror3D(hero3D(0))}}};
        p.lastRow = {walk3D(hero3D(0), "Pos/MovPos/0001/001"), walk3D(hero3D(1), "Pos/MovPos/0001/003"), endAtOnce3D()};
        plans[5] = p;
    }
    {  // 006: two heroes walk along the road; its own bubble is the scene's script.
        Scene3DPlan p;
        // This plan and the next do not start from quiet(), so fadeAfter and monsterFlags keep the
        // defaults of Scene3DPlan.
        p.clipCounts = clips(2);
        p.silentHeroes = {0, 1};
        p.rows = {{0, walks({"Pos/MovPos/0001", "Pos/MovPos/0002"})},
                  {4, walks({"Pos/MovPos/0003", "Pos/MovPos/0004"})},
                  {8, walks({"Pos/MovPos/0005", "Pos/MovPos/0006"})},
                  {11, walks({"Pos/MovPos/0007", "Pos/MovPos/0008"})},
                  {15, walks({"Pos/MovPos/0009", "Pos/MovPos/0010"})},
                  {19, {report3D(hero3D(1)), wait3D()}}};
        plans[6] = p;
    }
    {
        Scene3DPlan p;
        p.clipCounts = clips(3);
        // Hero 2 is left out of the silent ones and out of the walks, and gets a clip of its own
        // instead.
        p.silentHeroes = {0, 1};
        p.heroExtras = {play3D(hero3D(2), "Lose02")};
        p.rows = {{0, walks({"Pos/MovPos/0001", "Pos/MovPos/0002"})}, {4, {report3D(hero3D(0)), wait3D()}}};
        plans[7] = p;
    }
    {
        Scene3DPlan p = quiet(3, 2);
        p.monsterExtras = {playOwn3D(everyMonster3D(), "Lose01", "Lose02")};
        Row3D row{2, {}};
        // The acts go in per monster, the turn before the walk, and all three monsters share one
        // marker.
        for (int i = 0; i < 3; ++i)
            row.acts.insert(row.acts.end(), {turnAbout3D(monster3D(i)), walk3D(monster3D(i), "Pos/MovPos/0001")});
        p.rows = {row};
        plans[8] = p;
    }
    {
        Scene3DPlan p = quiet(4, 1);
        p.heroExtras = {play3D(hero3D(3), "Lose02")};
        // Three markers for four heroes: hero 3 stays where it is and plays "Lose02". Heroes 2 and
        // 3 are also the two that quiet(4, 1) leaves out of the silent list, and they are the ones
        // that report in rows 6 and 3.
        p.rows = {{0, walks({"Pos/MovPos/0001", "Pos/MovPos/0002", "Pos/MovPos/0003"})},
                  {3, {report3D(hero3D(3)), wait3D()}},
                  {6, {report3D(hero3D(2)), wait3D(), markSpeaker3D(true)}}};
        plans[9] = p;
    }
    {
        Scene3DPlan p = quiet(3, 2);
        p.monsterExtras = {playOwn3D(everyMonster3D(), "Lose02")};
        p.rows = {{14, {turnAbout3D(monster3D(1)), walk3D(monster3D(1), "Pos/MovPos/0004")}},
                  {15, {markSpeaker3D(true), playSpeakerIdle3D(hero3D(1))}},
                  {16, {markSpeaker3D(true), playSpeakerIdle3D(hero3D(2))}},
                  {17, {yaw3D(monster3D(1), 0)}},
                  {22, {playOwn3D(everyMonster3D(), "Lose01", "Lose02")}}};
        plans[10] = p;
    }
    {
        Scene3DPlan p = quiet(3, 2);
        p.rows = {{0, walks({"Pos/MovPos/0006", "Pos/MovPos/0007", "Pos/MovPos/0008"}) +
                          std::vector<Act3D>{report3D(hero3D(0)), wait3D()}},
                  {10, walks({"Pos/MovPos/0001", "Pos/MovPos/0002", "Pos/MovPos/0003"}) +
                           std::vector<Act3D>{report3D(hero3D(0)), wait3D()}},
                  {11, {walk3D(monster3D(0), "Pos/MovPos/0004"), walk3D(monster3D(1), "Pos/MovPos/0005"),
                        report3D(monster3D(0)), wait3D()}},
                  {18, {markSpeaker3D(true), playSpeakerIdle3D(hero3D(1))}}};
        plans[11] = p;
    }
    {
        Scene3DPlan p = quiet(3, 2);
        p.monsterExtras = {playOwn3D(monster3D(0), "Lose02"), playOwn3D(monster3D(1), "Lose02")};
        plans[12] = p;
    }
    {  // 013: the party leaves one after another as the screen fades.
        Scene3DPlan p = quiet(3, 2);
        p.monsterExtras = {playOwn3D(monster3D(0), "Lose01", "Lose02")};
        // The list order is not the order of leaving: hero 2 has no delay, hero 1 has 0.8 and hero
        // 0 has 1.2.
        p.lastRow = {walk3D(hero3D(0), "Pos/MovPos/0001").after(1.2f), walk3D(hero3D(1), "Pos/MovPos/0001").after(0.8f),
                     walk3D(hero3D(2), "Pos/MovPos/0001"), endAtOnce3D()};
        plans[13] = p;
    }
    {
        Scene3DPlan p = quiet(4, 3);
        std::vector<Act3D> runs;
        const char* const targets[] = {"Pos/MovPos/0004", "Pos/MovPos/0005", "Pos/MovPos/0006"};
        // walks() builds only walk acts, so the runs are gathered by hand; heroes 0 to 2 go on to
        // markers 0004 to 0006.
        for (int i = 0; i < 3; ++i) runs.push_back(run3D(hero3D(i), targets[i]));
        p.rows = {{0, walks({"Pos/MovPos/0001", "Pos/MovPos/0002", "Pos/MovPos/0003"})},
                  {3, runs + std::vector<Act3D>{report3D(hero3D(2)), wait3D()}},
                  {12, {report3D(monster3D(0)), wait3D()}},
                  {14, {report3D(hero3D(3)), wait3D()}}};
        plans[14] = p;
    }
    {  // 015: three heroes turn about, the fourth follows them as it stands.
        Scene3DPlan p = quiet(4, 3);
        p.lastRow = {turnAbout3D(hero3D(0)), turnAbout3D(hero3D(1)), turnAbout3D(hero3D(2))};
        for (int i = 0; i < 4; ++i) p.lastRow.push_back(walk3D(hero3D(i), "Pos/MovPos/0001"));
        // Added after the loop so that it stays the last act of the row, as in plans 5 and 13.
        p.lastRow.push_back(endAtOnce3D());
        plans[15] = p;
    }
    {
        Scene3DPlan p = quiet(4, 3);
        // quiet() has switched the fade on, so a scene without it must switch it off again here;
        // plans 20 and 21 do the same.
        p.fadeAfter = false;
        p.rows = {{10, {markSpeaker3D(false), playSpeakerIdle3D(hero3D(1))}}, {13, {report3D(hero3D(0)), wait3D()}}};
        plans[16] = p;
    }
    plans[17] = quiet(4, 3);
    {
        Scene3DPlan p = quiet(6, 5);
        p.fadeAfter = false;
        p.monsterExtras = {playOwn3D(monster3D(1), "Dead01")};
        // The marker numbers jump from 0004 to 0014, so heroes 4 and 5 start at 0014 and 0015, and
        // row 3 sends them on to 0016 and 0017.
        p.rows = {{0, walks({"Pos/MovPos/0001", "Pos/MovPos/0002", "Pos/MovPos/0003", "Pos/MovPos/0004",
                             "Pos/MovPos/0014", "Pos/MovPos/0015"}) +
                          std::vector<Act3D>{report3D(hero3D(0)), wait3D()}},
                  {3, walks({"Pos/MovPos/0005", "Pos/MovPos/0006", "Pos/MovPos/0007", "Pos/MovPos/0008",
                             "Pos/MovPos/0016", "Pos/MovPos/0017"})},
                  {6, {walk3D(hero3D(1), "Pos/MovPos/0009"), report3D(hero3D(1)), wait3D()}},
                  {8, {yaw3D(hero3D(1), 335)}},
                  {11, {report3D(monster3D(0)), wait3D()}}};
        plans[20] = p;
    }
    {
        Scene3DPlan p = quiet(6, 5);
        p.fadeAfter = false;
        p.monsterExtras = {play3D(monster3D(0), "Idle03")};
        // Indexed by hero, so the array needs as many entries as the loop below has turns. Hero 1,
        // with 0, has no delay.
        const float delays[] = {0.5f, 0, 0.5f, 0.8f, 0.8f, 0.8f};
        Row3D row{3, {}};
        for (int i = 0; i < 6; ++i) row.acts.push_back(walk3D(hero3D(i), "Pos/MovPos/0001").after(delays[i]));
        p.rows = {row};
        plans[21] = p;
    }
    {  // 044: one hero before large monsters; the bubble climbs over them on some rows.
        Scene3DPlan p = quiet(1, 0);
        p.monsterScale = 1.4f;
        p.monsterExtras = {mirror3D(monster3D(0)), mirror3D(monster3D(1))};
        p.rows = {{2, {report3D(monster3D(1)), wait3D()}},
                  {9, {moveSpeed3D(hero3D(0), 4.5f)}},
                  {10, {report3D(hero3D(0)), wait3D()}},
                  {22, {turnAbout3D(hero3D(0))}}};
        p.bubbleHeights = Scene3DPlan::BubbleHeights{50, {{10, 100}, {12, 100}, {16, 100}, {17, 100}, {19, 100}, {21, 100}},
                                                     {2, 9, 22}};
        plans[44] = p;
    }
    {  // 046: the end starts while everyone walks off.
        Scene3DPlan p = quiet(5, 4);
        // Replaces the AllSilent set by quiet() rather than adding to it.
        p.monsterFlags = Flags::AllReport;
        p.monsterExtras = {playOwn3D(monster3D(0), "Idle03")};
        Row3D row{12, {}};
        // All five heroes get the same delay of 0.5 and the same marker; the monster added below
        // has that marker too, but no delay.
        for (int i = 0; i < 5; ++i) row.acts.push_back(walk3D(hero3D(i), "Pos/MovPos/0002").after(0.5f));
        row.acts.insert(row.acts.end(),
                        {walk3D(monster3D(0), "Pos/MovPos/0002"), report3D(monster3D(0)), wait3D(), startEnd3D()});
        p.rows = {{1, {wait3D()}}, row};
        plans[46] = p;
    }
    {
        // Six heroes, but the silent list ends at hero 4 and the walks below have five markers, so
        // hero 5 is in neither.
        Scene3DPlan p = quiet(6, 4);
        p.rows = {{0, walks({"Pos/MovPos/0001", "Pos/MovPos/0002", "Pos/MovPos/0003", "Pos/MovPos/0004",
                             "Pos/MovPos/0005"}) +
                          std::vector<Act3D>{report3D(hero3D(0)), wait3D()}},
                  {1, {wait3D()}},
                  {17, {bubbleY3D(120)}}};
        plans[47] = p;
    }
    {
        Scene3DPlan p = quiet(6, 5);
        p.rows = {{12, {play3D(hero3D(5), "Victory01")}}};
        plans[48] = p;
    }
    return plans;
}

}  // namespace

const Scene3DPlan* scene3DPlan(int number) {
    // Built once, on the first call, and never changed, so a returned pointer stays valid while
    // the program runs and must not be deleted. A number without a plan, such as 18, gives null,
    // which the caller has to check.
    static const std::map<int, Scene3DPlan> plans = makePlans();
    auto it = plans.find(number);
    return it == plans.end() ? nullptr : &it->second;
}

}  // namespace cutscenes
