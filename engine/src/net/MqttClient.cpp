/*
 * Holds one broker connection, served by mosquitto's own network thread. The constructor makes the
 * handle and hooks up the callbacks, and start() connects and launches the thread. onConnect()
 * then sends the stored subscriptions, and onMessage() queues copies in inbox_ until
 * takeMessages() collects them. inboxLock_ guards the queue between the two threads.
 */
#include "engine/net/MqttClient.h"

#include "NetLibraries.h"

namespace engine::net {

MqttClient::MqttClient(const std::string& clientId) {
    if (!MosquittoLibrary::get()) return;  // logged; start() then fails
    static std::once_flag once;
    std::call_once(once, [] { mqttCalls().mosquitto_lib_init(); });
    // A null id makes the library generate one, which it allows with a clean session (true). The
    // callbacks get this pointer back, so the object must stay at its address.
    mosq_ = mqttCalls().mosquitto_new(clientId.empty() ? nullptr : clientId.c_str(), true, this);
    if (!mosq_) return;
    mqttCalls().mosquitto_connect_callback_set(mosq_, &MqttClient::onConnect);
    mqttCalls().mosquitto_disconnect_callback_set(mosq_, &MqttClient::onDisconnect);
    mqttCalls().mosquitto_message_callback_set(mosq_, &MqttClient::onMessage);
}

MqttClient::~MqttClient() {
    if (!mosq_) return;
    if (looping_) {
        mqttCalls().mosquitto_disconnect(mosq_);
        // The callbacks use this object, so the thread has to stop before the handle is destroyed.
        mqttCalls().mosquitto_loop_stop(mosq_, true);
    }
    mqttCalls().mosquitto_destroy(mosq_);
}

// Call before start(): the network thread reads this list without a lock, when it connects.
void MqttClient::addSubscription(const std::string& topic, int qos) { subscriptions_.emplace_back(topic, qos); }

bool MqttClient::start(const std::string& host, int port, std::string& error) {
    if (!mosq_) {
        error = "the MQTT client could not be created";
        return false;
    }
    if (looping_) return true;
    // Returns before the connection is up, so success from start() does not yet mean connected().
    int rc = mqttCalls().mosquitto_connect_async(mosq_, host.c_str(), port, 30);
    if (rc != MOSQ_ERR_SUCCESS) {
        error = rc == MOSQ_ERR_ERRNO ? "cannot reach the broker" : mqttCalls().mosquitto_strerror(rc);
        return false;
    }
    rc = mqttCalls().mosquitto_loop_start(mosq_);
    if (rc != MOSQ_ERR_SUCCESS) {
        error = mqttCalls().mosquitto_strerror(rc);
        return false;
    }
    // Set after the thread has started, so the destructor does not stop a loop that never ran.
    looping_ = true;
    return true;
}

bool MqttClient::publish(const std::string& topic, const std::string& payload, int qos, bool retain) {
    if (!mosq_ || !connected()) return false;
    return mqttCalls().mosquitto_publish(mosq_, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), qos,
                             retain) == MOSQ_ERR_SUCCESS;
}

std::vector<MqttMessage> MqttClient::takeMessages() {
    std::lock_guard lock(inboxLock_);
    std::vector<MqttMessage> out;
    // Swapping keeps the lock short and leaves the inbox empty, with arrival order kept.
    out.swap(inbox_);
    return out;
}

// The callbacks below run on the client's network thread.
void MqttClient::onConnect(mosquitto* m, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    if (rc != 0) return;
    // Done on every successful connect, because a clean session loses its subscriptions when the
    // link drops.
    for (const auto& [topic, qos] : client->subscriptions_) mqttCalls().mosquitto_subscribe(m, nullptr, topic.c_str(), qos);
    client->connected_.store(true);
}

void MqttClient::onDisconnect(mosquitto*, void* self, int) { static_cast<MqttClient*>(self)->connected_.store(false); }

void MqttClient::onMessage(mosquitto*, void* self, const mosquitto_message* msg) {
    auto* client = static_cast<MqttClient*>(self);
    MqttMessage copy;
    // The library frees the message after the callback, so topic and payload are copied, before
    // the lock is taken.
    copy.topic = msg->topic ? msg->topic : "";
    if (msg->payload && msg->payloadlen > 0) copy.payload.assign(static_cast<const char*>(msg->payload), msg->payloadlen);
    std::lock_guard lock(client->inboxLock_);
    client->inbox_.push_back(std::move(copy));
}

}  // namespace engine::net
