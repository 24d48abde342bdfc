#pragma once
// Runs the game binary on a storage folder and returns what it printed, ending with
// "status N" (its exit status, -1 when it did not exit normally).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tests {

// `env` is put before the binary as `env` takes it ("NAME=value ..."); empty for none.
inline std::string runMorvaneWith(const std::string& env, const std::filesystem::path& storage, const std::string& args) {
    std::string cmd = (env.empty() ? std::string() : "env " + env + " ") + MORVANE_BIN + " --storage " + storage.string() +
                      " " + args + " 2>&1";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = ::pclose(p);
    out += "\nstatus " + std::to_string(WIFEXITED(st) ? WEXITSTATUS(st) : -1);
    return out;
}

inline std::string runMorvane(const std::filesystem::path& storage, const std::string& args) {
    return runMorvaneWith("", storage, args);
}

// Starts the game binary on a storage folder with these arguments, its output thrown away, and
// kills it (SIGKILL, as a phone ends a game in the background) once `due` holds (checked every few
// milliseconds) or after `limitSeconds`. True when `due` held before the limit.
inline bool runMorvaneUntilKilled(const std::filesystem::path& storage, std::vector<std::string> args,
                                  const std::function<bool()>& due, double limitSeconds) {
    args.insert(args.begin(), {MORVANE_BIN, "--storage", storage.string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, MORVANE_BIN, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    bool held = false;
    while (!(held = due()) && std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;  // it ended by itself
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return held;
}

}  // namespace tests
