// The network clients against real servers on 127.0.0.1: a small HTTP server on its own thread
// and Debian's MQTT broker, each on a free port.
#include "TestComponents.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/net/HttpGet.h"
#include "engine/net/MqttClient.h"
#include "support/LoopbackBroker.h"
#include "support/LoopbackHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;

namespace {

bool waitFor(const std::function<bool()>& pred, double seconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Routine fetch(std::shared_ptr<net::HttpGet> request, std::string* out) {
    co_await wait::operation(request);
    *out = request->ok() ? request->body() : "failed: " + request->error();
}

struct Http : ::testing::Test {
    tests::LoopbackHttp http;
    void SetUp() override {
        http.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"a\":1}", "application/json");
        });
        http.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        http.start();
    }
};

}  // namespace

// The reply reaches a routine on the main loop; the loop keeps stepping while the worker waits.
TEST_F(Http, ARoutineWaitsForTheReply) {
    TestLoop loop;
    auto* owner = loop.create("owner")->addComponent<testing_engine::Recorder>();
    std::string got;
    auto request = net::HttpGet::start(http.base() + "/hello", 5);
    owner->startRoutine(fetch(request, &got));
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(waitFor([&] { return request->isDone(); }));
    EXPECT_TRUE(got.empty());  // only the next frame's routine step reads it
    loop.step();
    EXPECT_EQ(got, "{\"a\":1}");
    EXPECT_EQ(request->status(), 200);
}

// Each failure ends the request with a reason instead of a body.
TEST_F(Http, FailuresEndWithAReason) {
    struct Case {
        std::string url;
        double timeout;
        std::string reason;
    };
    const int closedPort = tests::freeLoopbackPort();
    const std::vector<Case> cases = {
        {http.base() + "/missing", 5, "HTTP status 404"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 5, ""},
        {http.base() + "/slow", 0.3, ""},
        {"ftp://127.0.0.1/", 5, ""},
    };
    for (const Case& c : cases) {
        const auto began = std::chrono::steady_clock::now();
        auto request = net::HttpGet::start(c.url, c.timeout);
        ASSERT_TRUE(waitFor([&] { return request->isDone(); }, c.timeout + 2)) << c.url;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), c.timeout + 1) << c.url;
        EXPECT_FALSE(request->ok()) << c.url;
        EXPECT_FALSE(request->error().empty()) << c.url;
        if (!c.reason.empty()) {
            EXPECT_EQ(request->error(), c.reason);
        }
    }
}

// Published messages wait in the queue until the main loop takes them; a client not connected
// publishes nothing.
TEST(Mqtt, MessagesQueueForTheMainLoop) {
    tests::LoopbackBroker broker;
    ASSERT_TRUE(broker.running());
    net::MqttClient listener("listener");
    listener.addSubscription("/", 1);
    EXPECT_FALSE(listener.publish("/", "too early", 1, false));
    std::string error;
    ASSERT_TRUE(listener.start("127.0.0.1", broker.port(), error)) << error;
    net::MqttClient sender("sender");
    ASSERT_TRUE(sender.start("127.0.0.1", broker.port(), error)) << error;
    ASSERT_TRUE(waitFor([&] { return listener.connected() && sender.connected(); }));
    // The subscription is sent once the broker accepts; give it a moment to take effect.
    std::vector<net::MqttMessage> got;
    ASSERT_TRUE(waitFor([&] {
        sender.publish("/", "ping", 1, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (auto& m : listener.takeMessages()) got.push_back(std::move(m));
        return !got.empty();
    }));
    got.clear();
    ASSERT_TRUE(sender.publish("/", "first", 1, false));
    ASSERT_TRUE(sender.publish("/", "second", 1, false));
    ASSERT_TRUE(waitFor([&] {
        for (auto& m : listener.takeMessages())
            if (m.payload != "ping") got.push_back(std::move(m));
        return got.size() >= 2;
    }));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].payload, "first");
    EXPECT_EQ(got[1].payload, "second");
    EXPECT_EQ(got[0].topic, "/");
}

// A broker that is not there: the start is refused or the client never connects, and nothing hangs.
TEST(Mqtt, NoBrokerNoConnection) {
    net::MqttClient client("lonely");
    std::string error;
    if (client.start("127.0.0.1", tests::freeLoopbackPort(), error)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(client.connected());
        EXPECT_FALSE(client.publish("/", "x", 1, false));
    } else {
        EXPECT_FALSE(error.empty());
    }
}
