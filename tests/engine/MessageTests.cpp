/*
 * Sends messages by name to objects and checks which components answer, in what order, and what
 * happens to an argument that does not fit. Handlers leave their calls in the journal or in fields
 * of the receiver, and refusals are looked up in the captured log. Both records sit outside the
 * loop, so the fixture empties them before each test. The last tests turn to Value, which carries
 * a message's argument, and to Event, a list of callbacks.
 */
#include "TestComponents.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_engine;

class MessageTest : public ::testing::Test {
protected:
    // The loop member is built before SetUp runs, so whatever its start wrote to the journal or
    // the log is dropped as well.
    void SetUp() override {
        clearJournal();
        log::clearCaptured();
    }
    TestLoop loop;
};

TEST_F(MessageTest, SendMessageReachesEveryComponentInOrderDisabledIncluded) {
    auto* g = loop.create("G");
    auto* a = g->addComponent<Receiver>();
    g->addComponent<Recorder>();  // has no "ping"
    auto* b = g->addComponent<Receiver>();
    b->setEnabled(false);
    clearJournal();
    // The result counts the handlers called: the Recorder is passed over, the disabled Receiver is
    // not.
    EXPECT_EQ(g->sendMessage("ping"), 2);
    EXPECT_EQ(a->pings, 1);
    EXPECT_EQ(b->pings, 1);
}

TEST_F(MessageTest, InactiveObjectReceivesNothing) {
    auto* g = loop.create("G");
    auto* a = g->addComponent<Receiver>();
    g->setActive(false);
    EXPECT_EQ(g->sendMessage("ping"), 0);
    EXPECT_EQ(a->pings, 0);
    EXPECT_FALSE(log::capturedContains("no receiver"));
    // The third argument asks for a log line when nobody answers. An inactive object gets that
    // line even though its Receiver has a handler for the message.
    g->sendMessage("ping", {}, true);
    EXPECT_TRUE(log::capturedContains("no receiver"));
}

TEST_F(MessageTest, RequiredReceiverLogsWhenNoneAnswers) {
    auto* g = loop.create("G");
    g->sendMessage("nobodyHasThis");
    // This has to be checked before the second send, because captured lines stay until they are
    // cleared.
    EXPECT_FALSE(log::capturedContains("no receiver"));
    g->sendMessage("nobodyHasThis", {}, true);
    EXPECT_TRUE(log::capturedContains("message 'nobodyHasThis' on 'G' has no receiver"));
}

TEST_F(MessageTest, ArgumentKinds) {
    auto* g = loop.create("G");
    auto* other = loop.create("Other");
    auto* r = g->addComponent<Receiver>();
    g->sendMessage("setInt", 5);
    EXPECT_EQ(r->lastInt, 5);
    g->sendMessage("setText", std::string("hey"));
    EXPECT_EQ(r->lastText, "hey");
    g->sendMessage("takeObject", Value(other));
    EXPECT_EQ(r->lastObject, other);
    g->sendMessage("ping", 42);  // a handler without a parameter drops the argument
    EXPECT_EQ(r->pings, 1);
    // Wrong argument type: logged, not called.
    g->sendMessage("setInt", std::string("five"));
    EXPECT_EQ(r->lastInt, 5);
    EXPECT_TRUE(log::capturedContains("method 'setInt' on 'G' (Receiver) was given an argument of the wrong type"));
    // A float is not cut down to an int, and the call below without an argument does not pass 0:
    // lastInt keeps the 5 of the first call.
    g->sendMessage("setInt", 2.5f);
    EXPECT_EQ(r->lastInt, 5);
    g->sendMessage("setInt");
    EXPECT_EQ(r->lastInt, 5);
}

TEST_F(MessageTest, DerivedTableExtendsAndOverridesBase) {
    auto* g = loop.create("G");
    g->addComponent<DerivedReceiver>();
    // The whole journal is compared below, so entries made while adding the component must go
    // first.
    clearJournal();
    g->sendMessage("ping");   // from the base table
    g->sendMessage("hello");  // overridden
    g->sendMessage("extra");
    EXPECT_EQ(joined(journal()), "G:ping G:derived-hello G:extra");
}

TEST_F(MessageTest, BroadcastAndUpwards) {
    auto* p = loop.create("P");
    auto* c = loop.create("C", p->transform());
    auto* d = loop.create("D", c->transform());
    auto* hidden = loop.create("H", c->transform());
    for (auto* g : {p, c, d, hidden}) g->addComponent<Receiver>();
    hidden->setActive(false);
    clearJournal();
    // Three of the four receivers answer, parents before children; H is inactive and left out.
    // Upwards the order turns round, and the way from D to P does not pass its sibling H.
    EXPECT_EQ(p->broadcastMessage("ping"), 3);
    EXPECT_EQ(joined(journal()), "P:ping C:ping D:ping");
    clearJournal();
    EXPECT_EQ(d->sendMessageUpwards("ping"), 3);
    EXPECT_EQ(joined(journal()), "D:ping C:ping P:ping");
}

TEST_F(MessageTest, ValueHoldsGameStructsAndRefusesWrongTypes) {
    struct Hit {
        int damage;
    };
    Value v = Value::ofStruct(Hit{12});
    ASSERT_NE(v.get<Hit>(), nullptr);
    EXPECT_EQ(v.get<Hit>()->damage, 12);
    // get() takes the exact type and returns null for any other kind tried here; an int is not
    // readable as a float either.
    EXPECT_EQ(v.get<int>(), nullptr);
    Value n(3);
    EXPECT_EQ(n.get<Hit>(), nullptr);
    EXPECT_EQ(n.get<float>(), nullptr);
    EXPECT_EQ(*n.get<int>(), 3);
    EXPECT_EQ(Value().kind(), Value::Kind::None);
    EXPECT_EQ(Value(Vec3{1, 2, 3}).kind(), Value::Kind::Vec3);
    EXPECT_EQ(Value(Color{1, 0, 0, 1}).kind(), Value::Kind::Color);
}

TEST_F(MessageTest, ObjectValueTestsFalseOnceDestroyed) {
    auto* g = loop.create("G");
    Value v(g);
    EXPECT_EQ(v.object<GameObject>(), g);
    loop.world().destroy(g);
    // No frame runs after destroy(), so the value reads null from the call itself, not from the
    // later removal.
    EXPECT_EQ(v.object<GameObject>(), nullptr);
}

TEST_F(MessageTest, EventRemoveDuringInvokeIsSafe) {
    Event<int> ev;
    std::vector<int> got;
    // Declared ahead and captured by reference, since the first callback needs an id that exists
    // only after the second is added.
    Event<int>::Id second = 0;
    ev.add([&](int v) {
        got.push_back(v);
        ev.remove(second);
    });
    second = ev.add([&](int v) { got.push_back(v * 10); });
    ev.add([&](int v) { got.push_back(v * 100); });
    // The first callback removes the second before its turn, so 10 is missing while the third
    // still gets its call.
    ev.invoke(1);
    // This removes the same id again, which changes nothing: two callbacks remain.
    ev.invoke(2);
    EXPECT_EQ(got, (std::vector<int>{1, 100, 2, 200}));
    EXPECT_EQ(ev.size(), 2u);
}
