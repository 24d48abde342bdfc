#pragma once
// A world with a small table store and the server on an empty storage folder.
#include "server/CLogicClients.h"

#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Rows as "<row><a>1</a>...</row>" from column/value pairs.
std::string xmlRow(std::initializer_list<std::pair<const char*, std::string>> cells);
std::string xmlSheet(const std::string& name, std::initializer_list<std::string> rows);

// Every regular file's content in `dir` by file name, to show what a request changed.
std::map<std::string, std::string> snapshot(const std::filesystem::path& dir);

// While alive, a write that takes a file beyond `bytes` fails as on a full disk, for root too.
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Every record list of a server as text, to hold one server's memory against another's.
std::string recordsText(const server::CLogicClients& s);
// The records a server started now reads from the storage folder.
std::string freshRecords(engine::TestLoop& loop);

struct ServerFixture : ::testing::Test {
    engine::TestLoop loop;

    void SetUp() override;
    // The sheets every server test shares; a test may overwrite one before `start`.
    void writeSheets();
    // Reads the sheets (two frames) and creates the server.
    server::CLogicClients& start();
    server::CLogicClients& server() { return *server::CLogicClients::Instance(); }

    std::filesystem::path file(const std::string& name) const { return loop.storageDir() / name; }
    std::optional<std::string> read(const std::string& name) const;
    void write(const std::string& name, const std::string& text) const;
    std::string get(const std::string& path) { return server().simulate(path, server::CLogicClients::HTTPMethod::GET); }
};

inline const std::string kKey = "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836";
