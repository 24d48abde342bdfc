#pragma once
// Runs the game binary on a storage folder and returns what it printed, ending with
// "status N" (its exit status, -1 when it did not exit normally).
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tests {

inline std::string runMorvane(const std::filesystem::path& storage, const std::string& args) {
    std::string cmd = std::string(MORVANE_BIN) + " --storage " + storage.string() + " " + args + " 2>&1";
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

}  // namespace tests
