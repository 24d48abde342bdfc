#include "engine/net/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

namespace engine::net {

namespace {

const std::string kEmpty;

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

std::shared_ptr<HttpGet> HttpGet::start(std::string url, double timeoutSeconds) {
    // The library's global set-up is not thread-safe: do it once, here on the main thread.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::shared_ptr<HttpGet> request(new HttpGet(std::move(url), timeoutSeconds));
    request->worker_ = std::thread([raw = request.get()] { raw->run(); });
    return request;
}

HttpGet::HttpGet(std::string url, double timeoutSeconds) : url_(std::move(url)), timeout_(timeoutSeconds) {}

HttpGet::~HttpGet() {
    if (worker_.joinable()) worker_.join();
}

bool HttpGet::ok() const { return isDone() && error_.empty() && status_ >= 200 && status_ < 300; }

const std::string& HttpGet::body() const { return isDone() ? body_ : kEmpty; }

const std::string& HttpGet::error() const { return isDone() ? error_ : kEmpty; }

void HttpGet::run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "the HTTP client could not be created";
        done_.store(true, std::memory_order_release);
        return;
    }
    const long timeoutMs = timeout_ > 0 ? static_cast<long>(timeout_ * 1000) : 1;
    char reason[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) {
        error_ = reason[0] ? reason : curl_easy_strerror(rc);
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
        if (status_ < 200 || status_ >= 300) error_ = "HTTP status " + std::to_string(status_);
    }
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}

}  // namespace engine::net
