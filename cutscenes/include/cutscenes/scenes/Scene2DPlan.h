#pragma once
// What a 2D story scene adds to the 2D base, as data: its set-up (scales, standing mode, the two
// spawn tables, the first pose and the actors' first headings, mirrorings and clips), the actions
// of particular rows (run in the row's step, or just before its bubble opens), a camera move that
// one row waits for, and whether its last row ends the scene at once. `Direction_2DScene` plays a
// plan; each scene's script names its own.
#include "cutscenes/Direction_2DBase.h"

#include <optional>
#include <string>
#include <vector>

namespace cutscenes {

// One actor of a plan: hero n or monster n (entries n of `_lstCharTra`, `_lstMonTra`).
struct Actor2D {
    bool monster = false;
    int index = 0;
};
constexpr Actor2D hero2D(int n) { return {false, n}; }
constexpr Actor2D monster2D(int n) { return {true, n}; }

// One action of a row or of the set-up.
struct Act2D {
    enum class Do {
        Walk,          // to (x, z) on the line of `line` (its y, and its z for kOwnZ); "Move01" runs
        Heading,       // local yaw becomes `value`
        Turn,          // local yaw grows by `value`
        Mirror,        // local x scale negated
        Play,          // the model plays `clip`, then `queued` when given
        PlayEither,    // as Play on a character model, else as PlayOwn (with `queued`)
        PlayOwn,       // the own animation plays the asset hub's clip for `clip`
        Calm,          // every hero calm
        Battle,        // every hero battle-ready
        MarkSpeaker,   // the speaker battle-ready (`battle`) or calm; the actor plays its idle
        Ready,         // the actor's own shown id battle-ready, the actor playing its idle
        Wait,          // the row's bubble waits for an arrival
        Fade,          // the sprite at `clip` under the root fades to `value` over `seconds`
    };
    Do what = Do::Wait;
    Actor2D who;
    float x = 0;
    float z = Direction_2DBase::kOwnZ;
    std::optional<Actor2D> line;
    const char* clip = nullptr;
    const char* queued = nullptr;
    float value = 0;
    float seconds = 0;
    float delay = 0;
    bool reports = false;
    bool battle = false;

    constexpr Act2D after(float d) const { Act2D a = *this; a.delay = d; return a; }
    constexpr Act2D on(Actor2D other) const { Act2D a = *this; a.line = other; return a; }
    constexpr Act2D reporting() const { Act2D a = *this; a.reports = true; return a; }
};

constexpr Act2D walk2D(Actor2D who, float x, float z = Direction_2DBase::kOwnZ) {
    Act2D a;
    a.what = Act2D::Do::Walk;
    a.who = who;
    a.x = x;
    a.z = z;
    a.clip = "Walk01";
    return a;
}
constexpr Act2D run2D(Actor2D who, float x, float z = Direction_2DBase::kOwnZ) {
    Act2D a = walk2D(who, x, z);
    a.clip = "Move01";
    return a;
}
constexpr Act2D heading2D(Actor2D who, float degrees) {
    Act2D a;
    a.what = Act2D::Do::Heading;
    a.who = who;
    a.value = degrees;
    return a;
}
constexpr Act2D turn2D(Actor2D who, float degrees) {
    Act2D a = heading2D(who, degrees);
    a.what = Act2D::Do::Turn;
    return a;
}
constexpr Act2D mirror2D(Actor2D who) {
    Act2D a;
    a.what = Act2D::Do::Mirror;
    a.who = who;
    return a;
}
constexpr Act2D play2D(Actor2D who, const char* clip, const char* queued = nullptr) {
    Act2D a;
    a.what = Act2D::Do::Play;
    a.who = who;
    a.clip = clip;
    a.queued = queued;
    return a;
}
constexpr Act2D playEither2D(Actor2D who, const char* clip, const char* queued = nullptr) {
    Act2D a = play2D(who, clip, queued);
    a.what = Act2D::Do::PlayEither;
    return a;
}
constexpr Act2D playOwn2D(Actor2D who, const char* category) {
    Act2D a = play2D(who, category);
    a.what = Act2D::Do::PlayOwn;
    return a;
}
constexpr Act2D calm2D() {
    Act2D a;
    a.what = Act2D::Do::Calm;
    return a;
}
constexpr Act2D battle2D() {
    Act2D a;
    a.what = Act2D::Do::Battle;
    return a;
}
constexpr Act2D markSpeaker2D(bool battle, Actor2D who) {
    Act2D a;
    a.what = Act2D::Do::MarkSpeaker;
    a.battle = battle;
    a.who = who;
    return a;
}
constexpr Act2D ready2D(Actor2D who) {
    Act2D a;
    a.what = Act2D::Do::Ready;
    a.who = who;
    return a;
}
constexpr Act2D wait2D() { return {}; }
constexpr Act2D fade2D(const char* path, float alpha, float seconds) {
    Act2D a;
    a.what = Act2D::Do::Fade;
    a.clip = path;
    a.value = alpha;
    a.seconds = seconds;
    return a;
}

// The actions of one row. `kLastRow` stands for the sheet's last row.
struct Row2D {
    static constexpr int kLastRow = -1;
    enum class When { Step, BeforeBubble };
    int row = 0;
    std::vector<Act2D> acts;
    When when = When::Step;
};

struct Scene2DPlan {
    // A move of the map camera to world x `x` over `seconds`, which row `row` waits for.
    struct CameraMove {
        int row = 0;
        float x = 0;
        float seconds = 0;
    };

    float heroScale = 1.2f;
    bool standing = false;
    std::vector<T_CHAR_INFO> heroes;
    bool battlePose = false;  // the first pose: battle stance, else calm
    bool noStance = false;    // no first pose at all: the heroes as the spawn left them
    std::vector<Act2D> heroExtras;
    float monsterScale = 1.4f;
    std::vector<T_CHAR_INFO> monsters;
    std::vector<Act2D> monsterExtras;
    std::vector<Row2D> rows;
    std::optional<CameraMove> cameraMove;
    // The last row's actions end the scene at once: its bubble never shows.
    bool endsAtOnce = false;
};

// The plan of scene "D_880200" + `number` (two digits); none for a scene without one.
const Scene2DPlan* scene2DPlan(int number);

}  // namespace cutscenes
