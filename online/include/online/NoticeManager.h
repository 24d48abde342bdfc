#pragma once
// The notice channel's client: subscribes to the broker's notice topic, keeps the last 50 texts
// and adds the titles of sheet "notice" open at the current hour. One client per process (the
// state is static). The game never starts it; a scene object carrying it starts it when the
// setting "noticeChannel" is 1 (`init`, then `MQTTRecv` repeated each second until connected).
//
// Settings: "noticeHost" (the broker's host) and "noticePort" (1883).
// Received texts are taken from the client's queue once a frame, in `update`, on the main loop.
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::net {
class MqttClient;
}

namespace online {

class NoticeManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<NoticeManager>& t);

    static constexpr size_t kMaxMessages = 50;
    static const std::string topic;
    static std::vector<std::string> listMqttMsg;

    static void init() { isInit = true; }
    static bool IsInit() { return isInit; }
    // Publishes `text` on the topic with QoS 1, not retained; nothing while not connected.
    static void MQTTSend(const std::string& text);
    // Drops the client and the list and clears `init` (tests; the end of the run).
    static void shutdown();
    static bool hasClient();
    // The broker has accepted the client's connection.
    static bool connected();

    void start() override;
    void update() override;
    void onDestroy() override;
    void MQTTRecv();
    void setNoticeMessage();
    // Appends a received text as UTF-8 (bad bytes become U+FFFD), dropping the oldest past 50.
    static void addMessage(const std::string& bytes);

private:
    static bool isInit;
    static std::unique_ptr<engine::net::MqttClient> mqtt_client;
};

}  // namespace online
