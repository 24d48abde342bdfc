/*
 * Sends log messages through one spdlog logger to an in-memory capture, to stderr if wanted and to
 * a file if one is set. The sinks live in a single State, built on first use. Changing the console
 * or file swaps a sink and then builds a new logger around the sinks, while the capture sink and
 * its lines stay.
 */
#include "engine/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>
#include <mutex>

namespace engine::log {
namespace {

constexpr const char* kPattern = "%s:%# [%l] %v";

class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

protected:
    // base_sink calls this with mutex_ already held, so it takes no lock itself; std::mutex cannot
    // be locked twice by one thread.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t buf;
        formatter_->format(msg, buf);
        std::string s(buf.data(), buf.size());
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        // At 20000 lines the oldest 10000 go in one erase, so the vector is not shifted for every
        // new line; 10001 remain after the push.
        if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
        lines_.push_back(std::move(s));
    }
    void flush_() override {}

private:
    static constexpr size_t kMaxLines = 20000;
    std::vector<std::string> lines_;
};

struct State {
    std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::shared_ptr<spdlog::logger> logger;

    // Replaces the logger object, so a reference from logger() must not be kept across a call to
    // init, setFile or shutdown.
    void rebuild() {
        std::vector<spdlog::sink_ptr> sinks{capture};
        if (console) sinks.push_back(console);
        if (file) sinks.push_back(file);
        logger = std::make_shared<spdlog::logger>("morvane", sinks.begin(), sinks.end());
        logger->set_pattern(kPattern);
        logger->set_level(spdlog::level::debug);
        logger->flush_on(spdlog::level::info);
    }
};

State& state() {
    static State s = [] {
        State st;
        st.console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        st.rebuild();
        return st;
    }();
    return s;
}

}  // namespace

void init(const std::string& file, bool console) {
    State& s = state();
    s.console = console ? std::make_shared<spdlog::sinks::stderr_sink_mt>() : nullptr;
    s.file = nullptr;
    if (!file.empty()) {
        try {
            s.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, true);
        } catch (const spdlog::spdlog_ex& e) {
            // Rebuild first, so that the error goes to the sinks just chosen and not to the old
            // logger's.
            s.rebuild();
            ELOG_ERROR("cannot open log file {}: {}", file, e.what());
            return;
        }
    }
    s.rebuild();
}

void setFile(const std::string& file) {
    State& s = state();
    try {
        s.file = file.empty() ? nullptr : std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, true);
    } catch (const spdlog::spdlog_ex& e) {
        s.file = nullptr;
        s.rebuild();
        ELOG_ERROR("cannot open log file {}: {}", file, e.what());
        return;
    }
    s.rebuild();
}

void shutdown() {
    State& s = state();
    // Flush while the logger still holds the file sink; the rebuilt one has only the capture and
    // the console, if any, and can still be logged to.
    if (s.logger) s.logger->flush();
    s.file = nullptr;
    s.rebuild();
}

spdlog::logger& logger() { return *state().logger; }

std::vector<std::string> captured() { return state().capture->lines(); }
void clearCaptured() { state().capture->clear(); }

bool capturedContains(const std::string& needle) { return capturedCount(needle) > 0; }

// Counts lines, not occurrences: a line holding the needle twice adds one.
size_t capturedCount(const std::string& needle) {
    size_t n = 0;
    for (const auto& l : captured())
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::log
