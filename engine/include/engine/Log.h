#pragma once
// One line per entry, the source file's name and line first, to the console and a log file.
// Use the ELOG_* macros; they take fmt-style format strings.
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace engine::log {

// Sets up the console sink and, when `file` is not empty, a file sink (the file is truncated).
void init(const std::string& file, bool console = true);
// Adds or replaces the log file without touching the console sink.
void setFile(const std::string& file);
void shutdown();
spdlog::logger& logger();

// Tests read what was logged: every line since the last clearCaptured().
std::vector<std::string> captured();
void clearCaptured();
bool capturedContains(const std::string& needle);
size_t capturedCount(const std::string& needle);

}  // namespace engine::log

#define ELOG_AT(level, ...) \
    ::engine::log::logger().log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, level, __VA_ARGS__)
#define ELOG_DEBUG(...) ELOG_AT(spdlog::level::debug, __VA_ARGS__)
#define ELOG_INFO(...) ELOG_AT(spdlog::level::info, __VA_ARGS__)
#define ELOG_WARN(...) ELOG_AT(spdlog::level::warn, __VA_ARGS__)
#define ELOG_ERROR(...) ELOG_AT(spdlog::level::err, __VA_ARGS__)
