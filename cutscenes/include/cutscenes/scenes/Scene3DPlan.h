#pragma once
// What a 3D story scene adds to the 3D base, as data: its set-up (the end style, the heroes' clip
// counts, which heroes and monsters report their arrival, the first poses and clips, the monster
// map and the monsters' scale), the actions of particular rows, a rule for the bubble's height,
// and the actions of a last row that ends the scene at once. `Direction_3DScene` plays a plan;
// each scene's script names its own.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cutscenes {

// One actor of a plan: hero n or monster n (entries n of `_lstCharTra`, `_lstMonTra`); monster
// `kEvery` stands for every monster.
struct Actor3D {
    static constexpr int kEvery = -1;
    bool monster = false;
    int index = 0;
};
constexpr Actor3D hero3D(int n) { return {false, n}; }
constexpr Actor3D monster3D(int n) { return {true, n}; }
constexpr Actor3D everyMonster3D() { return {true, Actor3D::kEvery}; }

// One action of a row or of the set-up.
struct Act3D {
    enum class Do {
        Walk,             // to the world position of `marker` ("Move01" runs), after `delay`
        Report,           // the actor reports its arrival
        Silent,           // the actor's arrival is silent
        Wait,             // the row's bubble waits for an arrival
        TurnAbout,        // local yaw grows by 180
        Yaw,              // local yaw becomes `value`
        Mirror,           // local x scale negated
        Play,             // the model plays `clip` (else the own animation), then `queued`
        PlayOwn,          // the own animation plays the asset hub's clip for `clip`, then `queued`
        MarkSpeaker,      // the speaker battle-ready (`value` 1) or calm (0)
        PlaySpeakerIdle,  // the actor plays the speaker's idle clip
        MoveSpeed,        // the actor's mover speed becomes `value`
        BubbleY,          // the bubble's height offset becomes `value`
        EndAtOnce,        // the row's step stops (no bubble) and the end starts
        StartEnd,         // the end starts while the row's step goes on
    };
    Do what = Do::Wait;
    Actor3D who;
    // A marker path under the scene root; with `onRowMarker` a path below the marker that the
    // row's "imove" names ("" that marker itself).
    const char* marker = "";
    bool onRowMarker = false;
    const char* clip = nullptr;
    const char* queued = nullptr;
    float value = 0;
    float delay = 0;

    constexpr Act3D after(float d) const { Act3D a = *this; a.delay = d; return a; }
};

constexpr Act3D walk3D(Actor3D who, const char* marker) {
    Act3D a;
    a.what = Act3D::Do::Walk;
    a.who = who;
    a.marker = marker;
    a.clip = "Walk01";
    return a;
}
constexpr Act3D run3D(Actor3D who, const char* marker) {
    Act3D a = walk3D(who, marker);
    a.clip = "Move01";
    return a;
}
// A walk to the row's "imove" marker, or to `child` of it.
constexpr Act3D walkRowMarker3D(Actor3D who, const char* child = "") {
    Act3D a = walk3D(who, child);
    a.onRowMarker = true;
    return a;
}
constexpr Act3D simple3D(Act3D::Do what, Actor3D who = {}) {
    Act3D a;
    a.what = what;
    a.who = who;
    return a;
}
constexpr Act3D report3D(Actor3D who) { return simple3D(Act3D::Do::Report, who); }
constexpr Act3D silent3D(Actor3D who) { return simple3D(Act3D::Do::Silent, who); }
constexpr Act3D wait3D() { return simple3D(Act3D::Do::Wait); }
constexpr Act3D turnAbout3D(Actor3D who) { return simple3D(Act3D::Do::TurnAbout, who); }
constexpr Act3D mirror3D(Actor3D who) { return simple3D(Act3D::Do::Mirror, who); }
constexpr Act3D endAtOnce3D() { return simple3D(Act3D::Do::EndAtOnce); }
constexpr Act3D startEnd3D() { return simple3D(Act3D::Do::StartEnd); }
constexpr Act3D yaw3D(Actor3D who, float degrees) {
    Act3D a = simple3D(Act3D::Do::Yaw, who);
    a.value = degrees;
    return a;
}
constexpr Act3D play3D(Actor3D who, const char* clip, const char* queued = nullptr) {
    Act3D a = simple3D(Act3D::Do::Play, who);
    a.clip = clip;
    a.queued = queued;
    return a;
}
constexpr Act3D playOwn3D(Actor3D who, const char* category, const char* queued = nullptr) {
    Act3D a = play3D(who, category, queued);
    a.what = Act3D::Do::PlayOwn;
    return a;
}
constexpr Act3D markSpeaker3D(bool battle) {
    Act3D a = simple3D(Act3D::Do::MarkSpeaker);
    a.value = battle ? 1 : 0;
    return a;
}
constexpr Act3D playSpeakerIdle3D(Actor3D who) { return simple3D(Act3D::Do::PlaySpeakerIdle, who); }
constexpr Act3D moveSpeed3D(Actor3D who, float speed) {
    Act3D a = simple3D(Act3D::Do::MoveSpeed, who);
    a.value = speed;
    return a;
}
constexpr Act3D bubbleY3D(float offset) {
    Act3D a = simple3D(Act3D::Do::BubbleY);
    a.value = offset;
    return a;
}

// The actions of one row.
struct Row3D {
    int row = 0;
    std::vector<Act3D> acts;
};

struct Scene3DPlan {
    enum class Flags { AsPlaced, AllSilent, AllReport };
    // A bubble height per row: `set` on its rows, unchanged on `keep`, else `otherwise`.
    struct BubbleHeights {
        float otherwise = 0;
        std::vector<std::pair<int, float>> set;
        std::vector<int> keep;
    };

    // The end fades and waits after the last bubble; else it fades while the last row plays.
    bool fadeAfter = false;
    std::vector<int> clipCounts;
    std::vector<int> silentHeroes;
    // The heroes' first pose: every hero calm, then `heroExtras`; with `ownFirstPose` hero 0 takes
    // `heroExtras` and every other hero plays its own marker's idle instead of the calm stance.
    bool ownFirstPose = false;
    std::vector<Act3D> heroExtras;
    std::vector<std::pair<const char*, const char*>> monsterMap;
    float monsterScale = 1;
    Flags monsterFlags = Flags::AsPlaced;
    std::vector<Act3D> monsterExtras;
    std::vector<Row3D> rows;
    std::optional<BubbleHeights> bubbleHeights;
    // The last row's actions when its camera clip plays; they end the scene at once.
    std::vector<Act3D> lastRow;
};

// The plan of scene "D_880200" + `number` (two digits); none for a scene without one.
const Scene3DPlan* scene3DPlan(int number);

}  // namespace cutscenes
