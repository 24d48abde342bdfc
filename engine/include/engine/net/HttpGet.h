#pragma once
// One HTTP GET on a worker thread, observed from the main loop: a routine waits on it with
// `co_await engine::wait::operation(request)` and reads the reply once `isDone()` holds.
// Certificates and host names are always verified; redirects are not followed.
#include "engine/Routine.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine::net {

class HttpGet : public AsyncOperation {
public:
    // Starts the request; `timeoutSeconds` bounds the whole exchange, connection included.
    static std::shared_ptr<HttpGet> start(std::string url, double timeoutSeconds);
    // Waits for the worker (at most the time-out) when the request is still running.
    ~HttpGet() override;
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    bool isDone() const override { return done_.load(std::memory_order_acquire); }
    // Done with a status 200 to 299.
    bool ok() const;
    // The readings below are valid once done: the HTTP status (0 when no reply came), the body
    // and, when not ok, a one-line reason.
    long status() const { return isDone() ? status_ : 0; }
    const std::string& body() const;
    const std::string& error() const;
    const std::string& url() const { return url_; }

private:
    HttpGet(std::string url, double timeoutSeconds);
    void run();

    std::string url_;
    double timeout_ = 0;
    long status_ = 0;
    std::string body_;
    std::string error_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace engine::net
