// The notice client on the demo content against Debian's MQTT broker on 127.0.0.1, and the
// notice panel's ticker.
#include "OnlineFixture.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/net/MqttClient.h"
#include "online/Notice.h"
#include "online/NoticeManager.h"
#include "shell/UserData.h"
#include "support/LoopbackBroker.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;
using online::NoticeManager;

namespace {

const std::string kOpenTitle = "The spring plunder season ends today";
const std::string kLaterTitle = "Realm maintenance this week";

struct Notices : tests::OnlineDemo {
    // Steps the loop in real time until the predicate holds (at most 5 s).
    bool stepUntil(const std::function<bool()>& pred) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool listed(const std::string& text) {
        const auto& l = NoticeManager::listMqttMsg;
        return std::find(l.begin(), l.end(), text) != l.end();
    }
    NoticeManager* startClient(const tests::LoopbackBroker& broker) {
        auto& settings = loop.world().settings();
        settings.setString("noticeHost", "127.0.0.1");
        settings.setInt("noticePort", broker.port());
        settings.setInt("noticeChannel", 1);
        return keep("notices")->addComponent<NoticeManager>();
    }
};

}  // namespace

// Before `init`, or without a device record, the repeated call connects nothing and keeps repeating.
TEST_F(Notices, DormantUntilInitAndARecord) {
    auto* mgr = keep("notices")->addComponent<NoticeManager>();
    loop.step();
    EXPECT_FALSE(NoticeManager::IsInit());  // the game leaves the channel off
    EXPECT_FALSE(mgr->isInvoking("MQTTRecv"));
    mgr->invokeRepeating("MQTTRecv", 0, 1);
    loop.stepSeconds(2.5);
    EXPECT_FALSE(NoticeManager::hasClient());
    EXPECT_TRUE(mgr->isInvoking("MQTTRecv"));
    NoticeManager::init();
    shell::UserData::userSaveData.reset();
    loop.stepSeconds(2.5);
    EXPECT_FALSE(NoticeManager::hasClient());
    EXPECT_TRUE(mgr->isInvoking("MQTTRecv"));
    EXPECT_TRUE(NoticeManager::listMqttMsg.empty());
}

// Started by the setting: connects with the device record's id, lists the open notice, stops
// repeating, and receives a published UTF-8 notice on the main loop only.
TEST_F(Notices, ReceivesFromTheBroker) {
    tests::LoopbackBroker broker;
    ASSERT_TRUE(broker.running());
    NoticeManager::listMqttMsg = {"stale"};
    auto* mgr = startClient(broker);
    ASSERT_TRUE(stepUntil([] { return NoticeManager::hasClient(); }));
    EXPECT_FALSE(mgr->isInvoking("MQTTRecv"));
    EXPECT_EQ(NoticeManager::listMqttMsg, (std::vector<std::string>{kOpenTitle}));
    ASSERT_TRUE(stepUntil([] { return NoticeManager::connected(); }));

    EXPECT_TRUE(stepUntil([&] { return broker.logText().find(" as device-7 ") != std::string::npos; })) << broker.logText();

    net::MqttClient sender("sender");
    std::string error;
    ASSERT_TRUE(sender.start("127.0.0.1", broker.port(), error)) << error;
    ASSERT_TRUE(stepUntil([&] { return sender.connected(); }));
    // The subscription takes effect shortly after the connection: send until one arrives.
    ASSERT_TRUE(stepUntil([&] {
        sender.publish("/", "ping", 1, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return listed("ping");
    }));
    loop.stepSeconds(0.2);
    const std::string text = "Zamek otwarty \u2014 \u00f1 \u2713";
    ASSERT_TRUE(sender.publish("/", text, 1, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(listed(text));  // waits for the main loop
    loop.step();
    EXPECT_TRUE(listed(text));
    EXPECT_EQ(NoticeManager::listMqttMsg.front(), kOpenTitle);
    // Bytes that are not UTF-8 arrive as replacement characters.
    ASSERT_TRUE(sender.publish("/", "bad \xff end", 1, false));
    EXPECT_TRUE(stepUntil([&] { return listed("bad \xEF\xBF\xBD end"); }));
}

// The 51st text pushes out the first.
TEST_F(Notices, KeepsTheLastFifty) {
    for (int i = 1; i <= 51; ++i) NoticeManager::addMessage("n" + std::to_string(i));
    ASSERT_EQ(NoticeManager::listMqttMsg.size(), 50u);
    EXPECT_EQ(NoticeManager::listMqttMsg.front(), "n2");
    EXPECT_EQ(NoticeManager::listMqttMsg.back(), "n51");
}

// The open notices at three hours of the demo: both ends of a window are included.
TEST_F(Notices, OpenNoticesOfTheHour) {
    struct Case {
        const char* date;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {"2026-04-30T00:00:00", {kOpenTitle}},
        {"2026-05-01T10:59:00", {kOpenTitle}},
        {"2026-05-01T11:00:00", {kLaterTitle}},
        {"2026-04-29T23:00:00", {}},
        {"2026-05-06T00:00:00", {}},
    };
    auto* mgr = keep("notices")->addComponent<NoticeManager>();
    for (const Case& c : cases) {
        ASSERT_TRUE(loop.clock().setStartDate(c.date));
        NoticeManager::listMqttMsg.clear();
        mgr->setNoticeMessage();
        EXPECT_EQ(NoticeManager::listMqttMsg, c.titles) << c.date;
    }
}

// Sending: nothing while not connected; once connected, UTF-8 on "/" with QoS 1, not retained.
TEST_F(Notices, SendsToTheBroker) {
    tests::LoopbackBroker broker;
    ASSERT_TRUE(broker.running());
    net::MqttClient reader("reader");
    reader.addSubscription("/", 1);
    std::string error;
    ASSERT_TRUE(reader.start("127.0.0.1", broker.port(), error)) << error;
    NoticeManager::MQTTSend("before any client");
    startClient(broker);
    loop.step();
    ASSERT_TRUE(stepUntil([&] { return reader.connected() && NoticeManager::connected(); }));
    std::vector<std::string> got;
    ASSERT_TRUE(stepUntil([&] {
        NoticeManager::MQTTSend("hello \u00e9");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (auto& m : reader.takeMessages()) got.push_back(m.payload);
        return !got.empty();
    }));
    EXPECT_EQ(got.front(), "hello \u00e9");
    EXPECT_EQ(std::count(got.begin(), got.end(), "before any client"), 0);
    EXPECT_NE(broker.logText().find("q1, r0"), std::string::npos) << broker.logText();
    // Not retained: a reader subscribing afterwards receives nothing.
    net::MqttClient late("late");
    late.addSubscription("/", 1);
    ASSERT_TRUE(late.start("127.0.0.1", broker.port(), error)) << error;
    ASSERT_TRUE(stepUntil([&] { return late.connected(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(late.takeMessages().empty());
}

// The ticker runs at once and every 3 s while enabled, and stops when disabled.
TEST_F(Notices, TickerEveryThreeSeconds) {
    auto* ticker = keep("ChatPanel")->addComponent<online::Notice>();
    EXPECT_EQ(ticker->repeats, 1);
    loop.stepSeconds(2.9);
    EXPECT_EQ(ticker->repeats, 1);
    loop.stepSeconds(0.2);
    EXPECT_EQ(ticker->repeats, 2);
    loop.stepSeconds(3);
    EXPECT_EQ(ticker->repeats, 3);
    ticker->setEnabled(false);
    loop.stepSeconds(7);
    EXPECT_EQ(ticker->repeats, 3);
    ticker->setEnabled(true);
    EXPECT_EQ(ticker->repeats, 4);
}
