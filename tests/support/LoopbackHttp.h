#pragma once
// A small HTTP server on a free port of 127.0.0.1, serving on its own thread for one test.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace tests {

class LoopbackHttp {
public:
    httplib::Server server;

    // Binds and starts serving; add the handlers to `server` first.
    void start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop before the accept loop runs would be missed and the join would never end.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackHttp() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = -1;
    std::thread thread_;
};

}  // namespace tests
