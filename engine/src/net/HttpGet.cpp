/*
 * Performs one HTTP GET on a worker thread while the caller polls for the result. start() sets up
 * libcurl once and launches run(), which fills body_, status_ and error_ and then sets done_. The
 * accessors test isDone() before touching those fields, so the two threads do not use them at
 * once. The destructor joins the worker.
 */
#include "engine/net/HttpGet.h"

#include "NetLibraries.h"

#include <mutex>

namespace engine::net {

namespace {

const std::string kEmpty;

// libcurl may call this many times for one response, and treats a return value other than the byte
// count as a failed write.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

std::shared_ptr<HttpGet> HttpGet::start(std::string url, double timeoutSeconds) {
    // The library's global set-up is not thread-safe: do it once, here on the main thread.
    static std::once_flag once;
    std::call_once(once, [] {
        // curlCalls() dereferences the table, so the null check must come first; run() reports the
        // missing library.
        if (CurlLibrary::get()) curlCalls().globalInit(CURL_GLOBAL_DEFAULT);
    });
    std::shared_ptr<HttpGet> request(new HttpGet(std::move(url), timeoutSeconds));
    // The worker gets a raw pointer: if it held the last shared_ptr, the destructor would run on
    // the worker and join itself.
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
    const CurlLibrary* lib = CurlLibrary::get();  // opened by start(), on the main thread
    CURL* curl = lib ? lib->easyInit() : nullptr;
    if (!curl) {
        error_ = "the HTTP client could not be created";
        done_.store(true, std::memory_order_release);
        return;
    }
    const long timeoutMs = timeout_ > 0 ? static_cast<long>(timeout_ * 1000) : 1;
    char reason[CURL_ERROR_SIZE] = {};
    lib->easySetopt(curl, CURLOPT_URL, url_.c_str());
    lib->easySetopt(curl, CURLOPT_HTTPGET, 1L);
    // Without this libcurl may use signals for timeouts, which does not suit a threaded program.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    lib->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is not followed, so a 301 ends as the error "HTTP status 301".
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, reason);
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &body_);
    const CURLcode rc = lib->easyPerform(curl);
    if (rc != CURLE_OK) {
        // libcurl can fail without filling the buffer, hence the general text as a fallback.
        error_ = reason[0] ? reason : lib->easyStrerror(rc);
    } else {
        lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
        if (status_ < 200 || status_ >= 300) error_ = "HTTP status " + std::to_string(status_);
    }
    lib->easyCleanup(curl);
    // The release store publishes the fields written above, so nothing may be written to them
    // after it.
    done_.store(true, std::memory_order_release);
}

}  // namespace engine::net
