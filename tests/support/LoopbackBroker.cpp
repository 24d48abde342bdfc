/*
 * Runs a real broker as a child process: it picks a port, writes a configuration into a folder of
 * its own, forks, and polls until a connection succeeds or the child exits. The process id records
 * whether there is still a child to stop, and the destructor relies on it.
 */
#include "support/LoopbackBroker.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace tests {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

bool accepts(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr = loopback(port);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

}  // namespace

// Binding to port 0 lets the kernel choose, and getsockname then reads the choice back. Returns 0
// when any step fails.
int freeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    close(fd);
    return port;
}

LoopbackBroker::LoopbackBroker() {
    port_ = freeLoopbackPort();
    dir_ = std::filesystem::temp_directory_path() /
           ("morvane-broker-" + std::to_string(getpid()) + "-" + std::to_string(port_));
    std::filesystem::create_directories(dir_);
    const auto conf = dir_ / "broker.conf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the child reads it.
    std::ofstream(conf) << "listener " << port_ << " 127.0.0.1\nallow_anonymous true\npersistence false\n"
                        << "log_dest stderr\nlog_type all\nconnection_messages true\n";
    pid_ = fork();
    if (pid_ == 0) {
        // The broker logs to its unbuffered standard error, kept in a file the test reads.
        const int out = open((dir_ / "broker.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, STDERR_FILENO);
        execl("/usr/sbin/mosquitto", "mosquitto", "-c", conf.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit leaves without running the exit handlers and stream
        // flushes copied from the test process.
        _exit(127);
    }
    if (pid_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ready_ && std::chrono::steady_clock::now() < until) {
        // An early exit, such as a missing program or a taken port, ends the wait without using up
        // the 5 seconds. This call has already reaped the child, so its id is dropped and the
        // destructor won't signal it.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        ready_ = accepts(port_);
        if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string LoopbackBroker::logText() const {
    std::ifstream in(dir_ / "broker.log");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

LoopbackBroker::~LoopbackBroker() {
    // The check matters because kill with -1 would signal every process this user may reach.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace tests
