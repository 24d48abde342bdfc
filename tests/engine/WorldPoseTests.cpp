// The world pose a transform keeps between reads: every change of a local pose or a parent above
// it is seen at the next read, whatever was read before.
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The world pose walked up the parents from the local poses alone.
Vec3 walkedPosition(const Transform* t) {
    // Starts as the transform's own local position, then each ancestor scales, turns and shifts it
    // into the next space up. For B of the chain below: (1,0,0) is doubled by A's scale and moved
    // by A's (0,0,4) to (2,0,4), and then Root turns and shifts that.
    Vec3 p{};
    bool first = true;
    for (; t; t = t->parent()) {
        // The transform's own rotation and scale do not enter its position, only those of its
        // ancestors do.
        p = first ? t->localPosition() : t->localRotation() * Vec3::scale(t->localScale(), p) + t->localPosition();
        first = false;
    }
    return p;
}

// Multiplied from the root down, as a walk up the parents multiplies: grouped the other way the
// product rounds differently.
Quat walkedRotation(const Transform* t) {
    // Recursion reaches the root first; each child's local rotation is multiplied on the right.
    const Transform* p = t->parent();
    return p ? walkedRotation(p) * t->localRotation() : t->localRotation();
}

// A plain product per axis that ignores rotations, so this is also what lossyScale is held to
// under a turned parent with uneven scale.
Vec3 walkedScale(const Transform* t) {
    Vec3 s = t->localScale();
    for (const Transform* p = t->parent(); p; p = p->parent()) s = Vec3::scale(p->localScale(), s);
    return s;
}

// Compares what the transform reports with the walk over local poses, which uses no world pose.
// Its reads matter as well: a call before a change makes sure every pose has been read, so one
// wrongly kept afterwards shows up.
void expectCurrent(const Transform* t, const std::string& what) {
    const std::string where = what + ", " + t->gameObject()->name();
    const Vec3 p = t->position(), wp = walkedPosition(t);
    EXPECT_NEAR(p.x, wp.x, 1e-4f) << where;
    EXPECT_NEAR(p.y, wp.y, 1e-4f) << where;
    EXPECT_NEAR(p.z, wp.z, 1e-4f) << where;
    const Quat q = t->rotation(), wq = walkedRotation(t);
    // Compared by component, so a quaternion of opposite sign fails although it means the same
    // rotation.
    EXPECT_NEAR(q.x, wq.x, 1e-5f) << where;
    EXPECT_NEAR(q.y, wq.y, 1e-5f) << where;
    EXPECT_NEAR(q.z, wq.z, 1e-5f) << where;
    EXPECT_NEAR(q.w, wq.w, 1e-5f) << where;
    const Vec3 s = t->lossyScale(), ws = walkedScale(t);
    EXPECT_NEAR(s.x, ws.x, 1e-4f) << where;
    EXPECT_NEAR(s.y, ws.y, 1e-4f) << where;
    EXPECT_NEAR(s.z, ws.z, 1e-4f) << where;
}

// Root > A > B > C, and Other beside them; every pose turned, moved and scaled.
struct Chain {
    // Parents are given at creation and the local poses set afterwards, so the numbers are
    // relative to the final parents. The objects belong to the loop's world, so the chain must not
    // be used after the loop is gone.
    explicit Chain(TestLoop& loop) {
        root = loop.create("Root")->transform();
        a = loop.create("A", root)->transform();
        b = loop.create("B", a)->transform();
        c = loop.create("C", b)->transform();
        other = loop.create("Other")->transform();
        root->setLocalPosition({1, 2, 3});
        root->setLocalEulerAngles({0, 30, 0});
        a->setLocalPosition({0, 0, 4});
        a->setLocalScale({2, 2, 2});
        b->setLocalPosition({1, 0, 0});
        b->setLocalEulerAngles({10, 0, 45});
        c->setLocalPosition({0, 1, 1});
        other->setLocalPosition({-5, 0, 0});
        other->setLocalEulerAngles({0, -90, 0});
        other->setLocalScale({3, 1, 1});
    }
    // Every pointer here is read by the tests, so a change that destroys an object must first or
    // afterwards point its member at a live one.
    std::vector<Transform*> all() const { return {root, a, b, c, other}; }
    Transform *root, *a, *b, *c, *other;
};

struct Change {
    const char* what;
    std::function<void(Chain&, TestLoop&)> apply;
};

}  // namespace

TEST(WorldPose, EveryChangeAboveOrAtATransformIsSeenAtItsNextRead) {
    // Each entry gets a fresh chain, so none depends on those before it.
    const std::vector<Change> changes = {
        {"the root's local position", [](Chain& k, TestLoop&) { k.root->setLocalPosition({7, 0, -2}); }},
        {"a parent's local rotation", [](Chain& k, TestLoop&) { k.b->setLocalRotation(Quat::euler(0, 0, -60)); }},
        {"a grandparent's local scale", [](Chain& k, TestLoop&) { k.a->setLocalScale({1, 3, 0.5f}); }},
        {"a parent's local angles", [](Chain& k, TestLoop&) { k.b->setLocalEulerAngles({90, 0, 0}); }},
        {"the root's world position", [](Chain& k, TestLoop&) { k.root->setPosition({0, -1, 0}); }},
        {"a middle one's world rotation", [](Chain& k, TestLoop&) { k.a->setRotation(Quat::euler(0, 0, 90)); }},
        {"the root turned in place", [](Chain& k, TestLoop&) { k.root->rotate({0, 45, 0}); }},
        {"the root turned in world space", [](Chain& k, TestLoop&) { k.root->rotate({30, 0, 0}, Space::World); }},
        {"a middle one moved", [](Chain& k, TestLoop&) { k.a->translate({0, 2, 0}); }},
        {"a middle one turned about a point", [](Chain& k, TestLoop&) { k.a->rotateAround({0, 0, 0}, {0, 1, 0}, 90); }},
        {"a middle one looking elsewhere", [](Chain& k, TestLoop&) { k.b->lookAt(Vec3{10, 10, 10}); }},
        {"the last one's own position", [](Chain& k, TestLoop&) { k.c->setLocalPosition({0, 0, -3}); }},
        {"a middle one under another parent, world pose kept",
         [](Chain& k, TestLoop&) { k.b->setParent(k.other, true); }},
        {"a middle one under another parent, local pose kept",
         [](Chain& k, TestLoop&) { k.b->setParent(k.other, false); }},
        {"a middle one made a root", [](Chain& k, TestLoop&) { k.b->setParent(nullptr, false); }},
        {"the root under another object", [](Chain& k, TestLoop&) { k.root->setParent(k.other, false); }},
        {"the root under another object, then that one moved",
         [](Chain& k, TestLoop&) {
             // World poses are kept by this move; C is then read under its new ancestors, so the
             // shift of Other has to outdate a pose read after the move.
             k.root->setParent(k.other, true);
             (void)k.c->position();
             k.other->setLocalPosition({0, 9, 0});
         }},
        {"the children let go", [](Chain& k, TestLoop&) { k.a->detachChildren(); }},
        {"the last one moved out of its parent, which is destroyed",
         [](Chain& k, TestLoop& loop) {
             // C leaves B before B is destroyed, so it stays usable for the checks.
             k.c->setParent(k.other, false);
             loop.world().destroyImmediate(k.b->gameObject());
             // B is gone; its member now repeats A so that all() yields no dangling pointer.
             k.b = k.a;
             // Shows that C follows its new parent after the old one was destroyed.
             k.other->setLocalScale({1, 1, 4});
         }},
        {"a new object where a destroyed one was",
         [](Chain& k, TestLoop& loop) {
             loop.world().destroyImmediate(k.c->gameObject());
             // Replaces the pointer to the destroyed C. The new object sits elsewhere, under Other
             // at (0,0,2), so a pose left over from the old one would not match.
             k.c = loop.create("C2", k.other)->transform();
             k.c->setLocalPosition({0, 0, 2});
         }},
    };
    for (const Change& change : changes) {
        TestLoop loop;
        Chain chain(loop);
        // Reads every pose before the change; without this nothing would have been kept that could
        // be out of date.
        for (Transform* t : chain.all()) expectCurrent(t, std::string("before ") + change.what);
        change.apply(chain, loop);
        for (Transform* t : chain.all()) expectCurrent(t, change.what);
        // And once more after a frame, when nothing changed meanwhile.
        loop.step();
        for (Transform* t : chain.all()) expectCurrent(t, std::string("a frame after ") + change.what);
    }
}

TEST(WorldPose, APoseChangeMakesThePoseEpochGrow) {
    TestLoop loop;
    Chain chain(loop);
    (void)chain.c->position();
    // These run one after another on the same chain, and each sets values that differ from the
    // current ones.
    const std::vector<Change> changes = {
        {"local position", [](Chain& k, TestLoop&) { k.a->setLocalPosition({1, 1, 1}); }},
        {"world position", [](Chain& k, TestLoop&) { k.c->setPosition({1, 1, 1}); }},
        {"local scale", [](Chain& k, TestLoop&) { k.b->setLocalScale({2, 1, 1}); }},
        {"parent", [](Chain& k, TestLoop&) { k.c->setParent(k.other); }},
    };
    for (const Change& change : changes) {
        // The epoch is static and not tied to one transform, so only its growth is checked, not
        // its value or the size of the step.
        const uint64_t before = Transform::poseEpoch();
        change.apply(chain, loop);
        EXPECT_GT(Transform::poseEpoch(), before) << change.what;
    }
}

TEST(WorldPose, ACopyPlacedUnderAnotherParentHasThePoseOfItsNewPlace) {
    TestLoop loop;
    Chain chain(loop);
    // Gives B and C world poses already read, which the copy must not go on reporting in its new
    // place.
    for (Transform* t : chain.all()) (void)t->position();
    GameObject* copy = loop.world().instantiate(*chain.b->gameObject(), chain.other);
    ASSERT_NE(copy, nullptr);
    expectCurrent(copy->transform(), "the copy");
    // B has the single child C; the assertion also guards the child(0) reads below.
    ASSERT_EQ(copy->transform()->childCount(), 1);
    expectCurrent(copy->transform()->child(0), "the copy's child");
    // Turns Other from -90 to 45 degrees: the copy's child must notice a change two levels up.
    chain.other->setLocalEulerAngles({0, 45, 0});
    expectCurrent(copy->transform()->child(0), "the copy's child, its new parent turned");
}

// A world position set again after something changed here or above gives the local position
// that setting it on the changed chain gives, bit for bit, whether or not the poses were read
// in between.
TEST(WorldPose, AWorldPositionSetAgainAfterAChangeAboveIsPlacedAnew) {
    const Vec3 target{3, -1, 2};
    // The first entry changes nothing and covers the plain repeat; the others change C itself or
    // something above it, so the local position from the first placing may no longer fit.
    const std::vector<Change> changes = {
        {"nothing", [](Chain&, TestLoop&) {}},
        {"the parent moved", [](Chain& k, TestLoop&) { k.b->setLocalPosition({0, 5, 0}); }},
        {"the root turned", [](Chain& k, TestLoop&) { k.root->setLocalEulerAngles({0, 75, 0}); }},
        {"a grandparent scaled", [](Chain& k, TestLoop&) { k.a->setLocalScale({1, 4, 1}); }},
        {"the parent placed in the world", [](Chain& k, TestLoop&) { k.b->setPosition({-2, 0, 6}); }},
        {"its own local position", [](Chain& k, TestLoop&) { k.c->setLocalPosition({9, 9, 9}); }},
        {"under another parent", [](Chain& k, TestLoop&) { k.c->setParent(k.other, false); }},
        {"the parent under another parent", [](Chain& k, TestLoop&) { k.b->setParent(k.other, false); }},
        {"the root moved after the parent was set",
         [](Chain& k, TestLoop&) {
             // Two steps: B gets a world position, then Root moves and carries B along, so B's
             // place in the world is no longer the one just set.
             k.b->setPosition({1, 1, 1});
             k.root->setLocalPosition({0, 0, -8});
         }},
    };
    // Both ways are run because reading may refresh kept poses and so hide a change that
    // setPosition alone would miss.
    for (bool readBetween : {false, true}) {
        for (const Change& change : changes) {
            const std::string what = std::string(change.what) + (readBetween ? ", poses read" : "");
            TestLoop loop;
            Chain chain(loop);
            chain.c->setPosition(target);
            if (readBetween)
                for (Transform* t : chain.all()) (void)t->position();
            change.apply(chain, loop);
            // Same target, but the local result must follow the present parents. Under Other, at
            // (-5,0,0), turned by -90 degrees and three times as wide, (3,-1,2) becomes (8,-1,2)
            // after the shift, (2,-1,-8) after the turn back and about (0.67,-1,-8) after the
            // scale.
            chain.c->setPosition(target);
            // The twin: the same world position set on the chain as it is now, for the first time.
            Transform* twin = loop.create("Twin", chain.c->parent())->transform();
            // The twin has C's current parent and was never placed before, so its local position
            // comes from the changed chain alone.
            twin->setPosition(target);
            const Vec3 got = chain.c->localPosition(), want = twin->localPosition();
            // Compares bytes, so even a last-bit rounding difference or 0 against -0 fails, which
            // a tolerance would let through.
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
                << what << ": " << got.x << " " << got.y << " " << got.z << " against " << want.x << " "
                << want.y << " " << want.z;
            // The comparison above covers local positions only; this checks that C's world pose
            // agrees with them.
            expectCurrent(chain.c, what);
        }
    }
}
