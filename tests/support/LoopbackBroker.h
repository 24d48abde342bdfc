#pragma once
// Debian's MQTT broker, started on a free port of 127.0.0.1 for one test and stopped at its end.
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace tests {

// A port of 127.0.0.1 that was free a moment ago.
int freeLoopbackPort();

class LoopbackBroker {
public:
    // Starts the broker and waits (at most 5 s) until it accepts connections.
    LoopbackBroker();
    // Stops the broker and removes its configuration.
    ~LoopbackBroker();
    LoopbackBroker(const LoopbackBroker&) = delete;
    LoopbackBroker& operator=(const LoopbackBroker&) = delete;

    bool running() const { return ready_; }
    int port() const { return port_; }
    // What the broker has logged so far (connections with their client ids, subscriptions).
    std::string logText() const;

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = 0;
    bool ready_ = false;
};

}  // namespace tests
