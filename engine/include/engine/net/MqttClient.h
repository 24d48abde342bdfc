#pragma once
// A publish/subscribe client for an MQTT broker. The client runs its network loop on its own
// thread; received messages wait in a queue until the main loop takes them (`takeMessages`,
// once a frame), so nothing the client thread does touches game state.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct mosquitto;
struct mosquitto_message;

namespace engine::net {

struct MqttMessage {
    std::string topic;
    std::string payload;  // the raw bytes
};

class MqttClient {
public:
    explicit MqttClient(const std::string& clientId);
    // Stops the network thread and disconnects.
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Topics subscribed (with QoS `qos`) each time the broker accepts the connection. Call before `start`.
    void addSubscription(const std::string& topic, int qos);
    // Starts connecting to host:port in the background. False (with `error`) when the client
    // could not be created or the connection could not be begun.
    bool start(const std::string& host, int port, std::string& error);
    // The broker has accepted the connection and it has not dropped since.
    bool connected() const { return connected_.load(); }
    // Queues a message; false when not connected or the client refused it.
    bool publish(const std::string& topic, const std::string& payload, int qos, bool retain);
    // The messages received since the last call, oldest first.
    std::vector<MqttMessage> takeMessages();

private:
    static void onConnect(mosquitto* m, void* self, int rc);
    static void onDisconnect(mosquitto* m, void* self, int rc);
    static void onMessage(mosquitto* m, void* self, const mosquitto_message* msg);

    mosquitto* mosq_ = nullptr;
    bool looping_ = false;
    std::atomic<bool> connected_{false};
    std::vector<std::pair<std::string, int>> subscriptions_;  // fixed once started
    std::mutex inboxLock_;
    std::vector<MqttMessage> inbox_;
};

}  // namespace engine::net
