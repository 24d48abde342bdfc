/*
 * Holds the staging of the 2D cut-scenes as data: who stands where, which way they face and what
 * happens on which talk row. makePlans() fills one plan per scene number with the help of small
 * builders, and scene2DPlan() builds the table once and hands out pointers into it.
 * Direction_2DScene reads these plans and performs their acts in list order, so a later act on the
 * same actor wins. Several scenes continue one another, and their start positions repeat where an
 * earlier plan left its actors.
 */
#include "cutscenes/scenes/Scene2DPlan.h"

#include <array>
#include <map>
#include <utility>

namespace cutscenes {

namespace {

// The height at which heroes stand, and monsters too unless their list gives another.
constexpr float kGround = 0.175f;
constexpr int kClips = 46;
// Index n holds class n + 1, so this order must match the hero numbers used in the rows.
constexpr const char* kHeroIds[] = {"13010001", "13020001", "13030001", "13040001", "13050001", "13060001", "13070001"};

// Only the ground position. The height is added by the function that builds the list.
struct Place {
    float x, z;
};

// The party in order, hero n with the sheet id of class n + 1, standing at place n.
std::vector<T_CHAR_INFO> party(std::initializer_list<Place> places, int firstClips = kClips) {
    // Takes at most seven places, one per id above. The first hero may have a clip count of its
    // own: the plans that play "DirA05" on hero 0 pass 52 or 53 in place of 46.
    std::vector<T_CHAR_INFO> heroes;
    for (const Place& p : places) {
        // Read before the push, so the list's size is the number of the hero about to be added.
        const size_t n = heroes.size();
        heroes.push_back({kHeroIds[n], {p.x, kGround, p.z}, n == 0 ? firstClips : kClips});
    }
    return heroes;
}

// For monsters, whose ids are written out and may repeat, as in plan 30. They carry a clip count
// of 0. Plan 36 passes a height of 9.3 to hang its monster in the air.
std::vector<T_CHAR_INFO> others(std::initializer_list<std::pair<const char*, Place>> list, float y = kGround) {
    std::vector<T_CHAR_INFO> out;
    for (const auto& [id, p] : list) out.push_back({id, {p.x, y, p.z}, 0});
    return out;
}

// Every hero of a list turned to its heading, hero 0 first.
std::vector<Act2D> headings(std::initializer_list<float> degrees) {
    std::vector<Act2D> acts;
    for (float d : degrees) acts.push_back(heading2D(hero2D(static_cast<int>(acts.size())), d));
    return acts;
}

constexpr Actor2D H(int n) { return hero2D(n); }
constexpr Actor2D M(int n) { return monster2D(n); }
// Meant for turn2D, which adds it to the current angle. As a heading it would be a fixed
// direction.
constexpr float kAbout = 180;
// Stands for whichever row is the last, so the plan does not depend on the length of the talk.
constexpr int kLast = Row2D::kLastRow;
using When = Row2D::When;

// Each block fills one entry and leaves the defaults in the fields it does not set. The blocks are
// not in number order, which is harmless because the map finds them by key, and a reference into a
// std::map stays valid while more are added.
std::map<int, Scene2DPlan> makePlans() {
    std::map<int, Scene2DPlan> plans;
    {
        // Hero 4 waits at the far right, mirrored and turned round, until row 15 brings it from x
        // 8 to 4 while the camera moves.
        Scene2DPlan& p = plans[18];
        p.heroes = party({{-8, -4}, {-6.5f, -2}, {-8, 0}, {-6.5f, -2}, {8, -2}});
        p.heroExtras = {mirror2D(H(4)), turn2D(H(4), 180)};
        // In a waiting row one walker reports, and its arrival lets the bubble open; the others
        // just walk along. On row 0 that is hero 0, who goes 6 units, as far as hero 2 and further
        // than hero 1 with 5. Row 2 has two entries: hero 3 walks first, and heroes 0 and 2 turn
        // to it just before the bubble.
        p.rows = {
            {0, {walk2D(H(0), -2).reporting(), walk2D(H(1), -1.5f), walk2D(H(2), -2), wait2D()}},
            {1, {heading2D(H(1), -90)}},
            {2, {walk2D(H(3), -3.5f).reporting(), wait2D()}},
            {2, {heading2D(H(0), -60), heading2D(H(2), -120)}, When::BeforeBubble},
            {12,
             {heading2D(H(0), 90), heading2D(H(1), 90), heading2D(H(2), 90), walk2D(H(0), -1).reporting(),
              walk2D(H(1), -0.5f), walk2D(H(2), -1), wait2D()}},
            {13, {walk2D(H(3), -2).reporting(), wait2D()}},
            {15, {walk2D(H(4), 4).reporting(), wait2D()}},
            {16, {markSpeaker2D(true, H(3))}},
            {25, {markSpeaker2D(true, H(1))}},
        };
        p.cameraMove = Scene2DPlan::CameraMove{15, 2, 1};
    }
    {
        // Nobody walks here. Row 9 only turns hero 3, and the other rows leave the actors as they
        // stand.
        Scene2DPlan& p = plans[19];
        p.heroes = party({{-2.5f, -1.5f}, {-2.5f, -3}, {-3.3f, -4.5f}, {-3.3f, 0}, {2, -1}});
        p.heroExtras = {mirror2D(H(4)), turn2D(H(4), 110)};
        p.rows = {{9, {heading2D(H(3), 135)}}};
    }
    {
        Scene2DPlan& p = plans[22];
        p.heroes = party({{-6.5f, -3}, {-6.5f, -1.5f}, {-8, -4.5f}, {-8.5f, 0}, {-9.1f, -3}, {-9.1f, -1.5f}});
        p.monsters = others({{"14030003", {1.7f, -3}}});
        p.monsterExtras = {heading2D(M(0), 220), playOwn2D(M(0), "Idle03")};
        // Heroes 4 and 5 use the lines of heroes 0 and 1, who start at the same depths of -3 and
        // -1.5. Only hero 0 reports, so the bubble follows its arrival.
        p.rows = {
            {1,
             {walk2D(H(0), -2.5f).reporting(), walk2D(H(1), -2.3f), walk2D(H(2), -3.3f), walk2D(H(3), -3.1f),
              walk2D(H(4), -4.2f).on(H(0)), walk2D(H(5), -4).on(H(1)), wait2D(), battle2D()}},
            {2, {heading2D(M(0), -90)}, When::BeforeBubble},
        };
    }
    {
        Scene2DPlan& p = plans[23];
        // The party starts on the spots that plan 22's row 1 walks it to, and monster 0 stands
        // where it stood there. Moving one plan's positions means moving the other's.
        p.heroes = party({{-2.5f, -3}, {-2.3f, -1.5f}, {-3.3f, -4.5f}, {-3.1f, 0}, {-4.2f, -3}, {-4, -1.5f}});
        p.battlePose = true;
        p.monsters = others({{"14030003", {1.7f, -3}}, {"14030001", {6.5f, -1.5f}}, {"14030008", {7.5f, -3}}});
        p.monsterExtras = {playOwn2D(M(0), "Idle03"), playOwn2D(M(1), "Idle03"), playOwn2D(M(2), "Idle03")};
        // Row 2's step is the scene's own (its monster vanishes first).
        p.rows = {
            {2, {calm2D()}, When::BeforeBubble},
            {13, {walk2D(H(1), -1).reporting(), wait2D()}},
            {16, {walk2D(M(1), 0).on(H(1)).reporting(), wait2D()}},
            {29, {walk2D(H(0), -1.5f).reporting(), wait2D()}},
            {30, {walk2D(M(2), 1).reporting(), wait2D()}},
            {35, {heading2D(H(0), 45)}},
            {36, {heading2D(H(1), 135)}},
            {40, {heading2D(H(1), 105)}},
            {kLast,
             {walk2D(H(0), 6).after(0.8f), walk2D(H(1), 6).after(0.8f), walk2D(H(2), 6).after(0.8f),
              walk2D(H(3), 6).after(0.8f), walk2D(H(4), 6).on(H(3)).after(0.8f), walk2D(H(5), 6).on(H(3)).after(0.8f),
              turn2D(M(1), kAbout), turn2D(M(2), kAbout), walk2D(M(1), 6), walk2D(M(2), 6).after(0.8f)}},
        };
        // The end starts straight away, so the walks above are seen while it runs.
        p.endsAtOnce = true;
    }
    {
        Scene2DPlan& p = plans[24];
        // The party starts far to the left and walks in on row 0, 10.6 units for heroes 0 to 3 and
        // 11 for heroes 4 and 5. The monsters lead the way with 8.9 units each.
        p.heroes = party({{-19.5f, -3}, {-19.1f, -1.5f}, {-20.8f, -4.5f}, {-19.4f, 0}, {-21.75f, -3}, {-21.75f, -1.5f}});
        p.monsters = others({{"14030001", {-13.9f, -0.64f}}, {"14030008", {-14.6f, -2.1f}}});
        p.monsterExtras = {heading2D(M(0), 120), heading2D(M(1), 120)};
        // On row 0 it is monster 0 that reports, not a hero. Row 1 turns both monsters round and
        // walks monster 0 back from -5 to -6.3, which is where plan 25 places it.
        p.rows = {
            {0,
             {walk2D(H(0), -8.9f), walk2D(H(1), -8.5f), walk2D(H(2), -10.2f), walk2D(H(3), -8.8f), walk2D(H(4), -10.75f),
              walk2D(H(5), -10.75f), walk2D(M(0), -5).reporting(), walk2D(M(1), -5.7f), wait2D()}},
            {1, {turn2D(M(0), kAbout), turn2D(M(1), kAbout), walk2D(M(0), -6.3f).reporting(), wait2D()}},
            {7, {markSpeaker2D(true, H(1))}},
            {8, {battle2D()}},
            {9, {heading2D(H(1), 0)}},
            {10, {heading2D(H(1), 90)}},
            {12,
             {run2D(H(0), 2).reporting(), run2D(H(1), 2), run2D(H(2), 2), run2D(H(3), 2), run2D(H(4), 2), run2D(H(5), 2),
              wait2D()}},
        };
    }
    {
        Scene2DPlan& p = plans[30];
        p.heroScale = 1.3f;
        p.heroes = party({{-3.6f, -2}, {-1.2f, -2}, {-2.7f, -4.5f}, {-2.2f, 0}, {-4.4f, -4.5f}, {-4.4f, 0}}, 52);
        // Hero 0 is left out because row 0 gives it a clip of its own; row 3 then puts it into its
        // battle idle.
        p.heroExtras = {ready2D(H(1)), ready2D(H(2)), ready2D(H(3)), ready2D(H(4)), ready2D(H(5))};
        p.monsters = others({{"15011080", {1.4f, -2.8f}}, {"15011055", {2.2f, -0.3f}}, {"15011055", {3.2f, -4.3f}}});
        // The second clip is queued behind the first, so hero 0 goes from "DirA05" into "DirA06"
        // without another row.
        p.rows = {
            {0, {play2D(H(0), "DirA05", "DirA06")}},
            {3, {markSpeaker2D(true, H(0))}},
        };
    }
    {
        Scene2DPlan& p = plans[31];
        p.heroScale = 1.3f;
        p.heroes = party({{2, -2}, {-2.2f, -2}, {0, -4.5f}, {0.2f, 0}, {-1.3f, -4.5f}, {-1.23f, 0}}, 52);
        p.heroExtras = headings({235, 115, 45, 155, 45, 155});
        // Row 2 ends the pose from row 0. Row 9 marks its speaker as in battle and row 11 marks
        // its speaker as calm again, each time playing the idle on hero 1.
        p.rows = {
            {0, {play2D(H(0), "DirA05", "DirA06")}},
            {2, {play2D(H(0), "Idle03")}},
            {9, {markSpeaker2D(true, H(1))}},
            {11, {markSpeaker2D(false, H(1))}},
        };
    }
    {
        Scene2DPlan& p = plans[32];
        p.heroScale = 1.3f;
        p.heroes = party({{-7.8f, -2}, {-5.3f, -2}, {-9.2f, -4.5f}, {-8.6f, 0}, {-10.8f, -4.5f}, {-10.1f, 0}});
        // All six walk exactly 7 units, so the formation is kept and hero 1's report can stand for
        // the whole group.
        p.rows = {
            {0,
             {walk2D(H(0), -0.8f), walk2D(H(1), 1.7f).reporting(), walk2D(H(2), -2.2f), walk2D(H(3), -1.6f),
              walk2D(H(4), -3.8f), walk2D(H(5), -3.1f), wait2D()}},
            {3, {turn2D(H(1), 160)}},
            {9, {markSpeaker2D(true, H(0))}},
            {kLast, {turn2D(H(1), -160), battle2D()}},
        };
        p.endsAtOnce = true;
    }
    {
        Scene2DPlan& p = plans[33];
        p.heroScale = 1.3f;
        p.heroes = party({{-6.1f, -2}, {-9.5f, -2}, {-6, -4}, {-5.7f, 0}, {-6, -5.4f}, {-5.7f, 1.8f}});
        p.heroExtras = headings({240, 240, 240, 240, 240, 240});
        // Comes after the common 240 and so overrides it for hero 1. Row 8's half turn then brings
        // that hero to 240 like the others.
        p.heroExtras.push_back(heading2D(H(1), 60));
        p.rows = {
            {8, {walk2D(H(0), -7.7f).reporting(), wait2D(), turn2D(H(1), kAbout)}},
            {9, {walk2D(H(1), -11.8f).reporting(), wait2D()}},
            {12, {walk2D(H(3), -6.9f).reporting(), wait2D()}},
        };
        // Belongs to row 8: the camera travels to x -23.8 in 1.5 seconds while hero 0 walks.
        p.cameraMove = Scene2DPlan::CameraMove{8, -23.8f, 1.5f};
    }
    {
        Scene2DPlan& p = plans[34];
        p.heroScale = 1.3f;
        p.standing = true;
        // Written out by hand because party() would give hero 0 the id "13010001". The plan has no
        // rows: the two heroes hold their battle stance through the talk.
        p.heroes = {{"13011004", {-7, kGround, 3.6f}, kClips}, {"13020001", {-3.5f, kGround, 3.6f}, kClips}};
        p.battlePose = true;
        p.heroExtras = {heading2D(H(1), 220)};
    }
    {
        Scene2DPlan& p = plans[35];
        p.heroScale = 1.3f;
        // Same places and headings as plan 31, so the two scenes show the same formation.
        p.heroes = party({{2, -2}, {-2.2f, -2}, {0, -4.5f}, {0.2f, 0}, {-1.3f, -4.5f}, {-1.23f, 0}}, 52);
        p.heroExtras = headings({235, 115, 45, 155, 45, 155});
        p.rows = {
            {6, {play2D(H(0), "DirA05", "DirA06")}},
            {8, {walk2D(H(1), 0).reporting(), wait2D()}},
            {11, {play2D(H(0), "DirA05", "DirA06")}},
            {13, {play2D(H(0), "DirA05", "DirA06")}},
        };
    }
    {
        Scene2DPlan& p = plans[26];
        p.heroes = party({{-2.3f, -1.5f}, {-2.5f, -3}, {-3.3f, -4.5f}, {-3.1f, 0}, {-3.6f, -1.5f}, {-3.6f, -3}});
        p.monsters = others({{"15011077", {1.7f, -2.8f}}});
        // Hidden until row 7 summons it (the scene's own), mirrored back to face the party.
        p.monsterExtras = {mirror2D(M(0))};
        // Twelve acts for row 7: all six heroes first turn to 120, then each goes into its battle
        // idle.
        std::vector<Act2D> ready = headings({120, 120, 120, 120, 120, 120});
        for (int n = 0; n < 6; ++n) ready.push_back(ready2D(H(n)));
        p.rows = {
            {0, {heading2D(H(0), 140)}},
            {1, {heading2D(H(1), 40)}},
            {2, {heading2D(H(2), 140)}},
            {4, {heading2D(H(1), 230)}},
            {7, ready},
        };
    }
    {
        // The narration before row 1 and the heroes' hiding while it runs are the scene's own.
        Scene2DPlan& p = plans[25];
        // These are the targets of plan 24's row 0, so the party stands where that scene's walk
        // brought it, before the run on its row 12.
        p.heroes = party({{-8.9f, -3}, {-8.5f, -1.5f}, {-10.2f, -4.5f}, {-8.8f, 0}, {-10.75f, -3}, {-10.75f, -1.5f}}, 52);
        p.noStance = true;
        p.heroExtras = headings({80, 80, 80, 80, 80, 80});
        p.monsters = others({{"14030001", {-6.3f, -0.64f}}, {"14030008", {-5.7f, -2.1f}}});
        p.monsterExtras = {heading2D(M(0), 240), heading2D(M(1), 300)};
        p.rows = {
            {7, {heading2D(M(0), 300)}},   {8, {heading2D(H(3), 135)}},  {13, {heading2D(H(2), 40)}},
            {14, {heading2D(H(3), 185)}},  {15, {play2D(H(0), "DirA05", "DirA06")}},
            {17, {heading2D(H(0), 220)}},  {21, {heading2D(H(1), 220)}},
        };
    }
    {
        // The memory's rows (2 to 5, 8 and 9) are the scene's own.
        Scene2DPlan& p = plans[27];
        p.heroes = party({{-2.5f, -3}, {-2.3f, -1.5f}, {-3.3f, -4.5f}, {-3.1f, 0}, {-4.25f, -3}, {-4.25f, -1.5f}}, 52);
        // The playEither acts work whether or not the actor has a character model, so the same
        // rows suit both kinds.
        p.heroExtras = {playEither2D(H(0), "DirA06")};
        p.monsters = others({{"15011077", {1.7f, -3}}});
        p.monsterExtras = {playEither2D(M(0), "Lose01", "Lose02")};
        p.rows = {
            {1, {playEither2D(H(0), "DirA05", "DirA06")}}, {11, {heading2D(H(1), 140)}}, {12, {heading2D(H(0), 40)}},
            {13, {heading2D(H(2), 40)}}, {14, {playEither2D(H(0), "DirA05", "DirA06")}}, {15, {heading2D(H(3), 140)}},
        };
    }
    {
        // Hidden heroes and the three memory pictures first: the rest is the scene's own.
        Scene2DPlan& p = plans[42];
        p.heroScale = 1.3f;
        p.heroes = party({{0.7f, -4.5f}, {0.2f, -0.7f}, {-2.2f, 0.3f}, {-2.5f, -4.8f}, {-1, -0.2f}, {-2.9f, -2.5f}}, 53);
        p.noStance = true;
        p.heroExtras = headings({320, 185, 148, 100, 149, 127});
        p.rows = {
            {10, {play2D(H(0), "DirA05", "DirA06")}},
            {19, {wait2D(), play2D(H(0), "DirA07", "Idle03")}},
        };
    }
    {
        Scene2DPlan& p = plans[36];
        p.heroScale = 1.3f;
        p.heroes = party({{-3.2f, -2}, {-1.1f, -2}, {-2.5f, -4.5f}, {-2.1f, 0}, {-4.5f, -4.5f}, {-4.1f, 0}});
        p.heroExtras = headings({115, 235, 45, 155, 45, 155});
        p.monsterScale = 0.1f;
        // The dragon hangs in the sky until its descent on row 5 (the scene's own).
        p.monsters = others({{"15991001", {2.1f, -2}}}, 9.3f);
        // Hero 0 already faces 115. Row 5 turns hero 1 there and row 6 the remaining four, so by
        // the end the whole party faces the monster, in battle stance.
        p.rows = {
            {5, {heading2D(H(1), 115), wait2D()}},
            {6, {heading2D(H(2), 115), heading2D(H(3), 115), heading2D(H(4), 115), heading2D(H(5), 115), battle2D()}},
        };
    }
    {
        Scene2DPlan& p = plans[37];
        p.heroScale = 1.3f;
        // Picks up where plan 36 ends: same places, all facing 115 in battle stance, with the
        // monster now at height 1.7 instead of 9.3.
        p.heroes = party({{-3.2f, -2}, {-1.1f, -2}, {-2.5f, -4.5f}, {-2.1f, 0}, {-4.5f, -4.5f}, {-4.1f, 0}});
        p.battlePose = true;
        p.heroExtras = headings({115, 115, 115, 115, 115, 115});
        p.monsterScale = 0.1f;
        p.monsters = others({{"15991001", {2.1f, -2}}}, 1.7f);
        // The last row's white end is the scene's own.
        p.rows = {
            {7, {turn2D(H(1), kAbout)}},
            {kLast,
             {walk2D(H(0), -2, -2), walk2D(H(2), -2, -3.5f), walk2D(H(4), -2, -3.5f), walk2D(H(3), -2, -0.5f),
              walk2D(H(5), -2, -0.5f), calm2D()}},
        };
        p.endsAtOnce = true;
    }
    {
        Scene2DPlan& p = plans[38];
        p.heroScale = 1.3f;
        p.heroes = party({{-8.9f, -3}, {-8.5f, -1.5f}, {-10.2f, -4.5f}, {-8.8f, 0}, {-10.2f, -3}, {-10.5f, -1.5f}});
        p.heroExtras = {heading2D(H(0), 65), heading2D(H(2), 60)};
        p.monsters = others({{"14030001", {1, -0.64f}}, {"14030008", {1.7f, -2.1f}}});
        // Monster 0 covers 7 units and reports; monster 1 covers 7.4, so the bubble does not wait
        // for it.
        p.rows = {{3, {walk2D(M(0), -6).reporting(), walk2D(M(1), -5.7f), wait2D()}}};
    }
    {
        Scene2DPlan& p = plans[39];
        p.heroScale = 1.3f;
        p.heroes = party({{-4.9f, -3}, {-4.5f, -1.5f}, {-6.2f, -4.5f}, {-4.8f, 0}, {-6.3f, -3}, {-6.6f, -1.5f}});
        p.heroExtras = {heading2D(H(0), 65), heading2D(H(2), 60)};
        p.monsters = others({{"14030001", {-0.9f, -0.64f}}, {"14030008", {-8.7f, -2.1f}}});
        p.monsterExtras = {heading2D(M(0), 90), heading2D(M(1), 120)};
        // Monster 1 runs in on monster 0's line on row 7. Monster 0's half turn, from 90 to 270,
        // is held back until just before the bubble, so it turns once the runner has arrived.
        p.rows = {
            {7, {run2D(M(1), -2.2f).on(M(0)).reporting(), wait2D()}},
            {7, {turn2D(M(0), kAbout)}, When::BeforeBubble},
            {13, {heading2D(H(0), 30)}},
            {14, {heading2D(H(1), 165)}},
        };
    }
    {
        Scene2DPlan& p = plans[40];
        p.heroScale = 1.3f;
        p.heroes = party({{5.3f, 1}, {5.2f, 4}, {2.3f, 1}, {2.8f, 4}, {3.65f, 5.4f}, {4, 1}});
        p.heroExtras = headings({93, 80, 296, 250, 105, 105});
        p.monsters = others({{"15011003", {0, 2.9f}}, {"15011003", {8.5f, 0.6f}}, {"15011003", {7.5f, 5.5f}}});
        // The mirror works on the x scale and the heading on the angle, so neither undoes the
        // other.
        p.monsterExtras = {heading2D(M(0), 110), mirror2D(M(0))};
        p.rows = {
            {3, {fade2D("UI Root/Dark_Filter", 0, 2.5f)}},
            {4, {battle2D()}},
        };
    }
    {
        Scene2DPlan& p = plans[41];
        p.heroScale = 1.3f;
        // Plan 42 uses the same places. Its headings for heroes 0 and 2, 320 and 148, are the ones
        // rows 3 and 5 give them here.
        p.heroes = party({{0.7f, -4.5f}, {0.2f, -0.7f}, {-2.2f, 0.3f}, {-2.5f, -4.8f}, {-1, -0.2f}, {-2.9f, -2.5f}});
        p.heroExtras = headings({32, 223, 60, 120, 149, 127});
        p.rows = {
            {3, {heading2D(H(0), 320), heading2D(H(3), 55)}},
            {5, {heading2D(H(2), 148)}},
        };
    }
    {
        Scene2DPlan& p = plans[43];
        p.heroScale = 1.3f;
        // Seven places, which uses up the whole id list. Hero 6 stands apart from the others until
        // row 20 walks it 5 units to the left, on hero 4's line.
        p.heroes = party({{-9.9f, -3}, {-9.5f, -1.5f}, {-10.6f, -4.5f}, {-9.9f, 0}, {-11.3f, -3}, {-11.2f, -1.5f}, {-1.2f, -3.9f}});
        p.heroExtras = headings({72, 97, 67, 126, 72, 97, 250});
        p.monsters = others({{"14030001", {-6, -2.1f}}, {"14030008", {-5.3f, 0}}});
        p.monsterExtras = {heading2D(M(0), 260), heading2D(M(1), 300)};
        p.rows = {{20, {walk2D(H(6), -6.2f).on(H(4)).reporting(), wait2D()}}};
    }
    return plans;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the pointers stay
// valid and can be asked for again on every row. A number without a plan, such as 20, gives null.
const Scene2DPlan* scene2DPlan(int number) {
    static const std::map<int, Scene2DPlan> plans = makePlans();
    auto it = plans.find(number);
    return it == plans.end() ? nullptr : &it->second;
}

}  // namespace cutscenes
