#pragma once
// What every fuzz target shares: a private temporary folder (content/ and storage/ below it),
// quiet logging, and the input as text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct WorldConfig;
}

namespace fuzz {

class Sandbox {
public:
    // The process's sandbox, made on first use: below $MORVANE_FUZZ_TMP when set, else below
    // /dev/shm (so the synced writes of the save files stay cheap), else the temporary folder.
    // It is removed when the process ends normally.
    static Sandbox& get();

    const std::filesystem::path& content() const { return content_; }
    const std::filesystem::path& storage() const { return storage_; }

    // Writes a file below the content folder, making its folders.
    void writeContent(const std::filesystem::path& rel, std::string_view text) const;
    // Writes a file below the storage folder.
    void writeStorage(const std::filesystem::path& rel, std::string_view text) const;
    // Empties the storage folder.
    void clearStorage() const;
    // A world on the sandbox's content and storage folders, with a fixed seed and date.
    engine::WorldConfig worldConfig() const;

    ~Sandbox();

private:
    Sandbox();
    std::filesystem::path root_, content_, storage_;
};

// The modules the target uses, registered when the sandbox is made: each target defines it.
void registerModules();

// Logging goes to the capture buffer only (no console unless MORVANE_FUZZ_LOG=1), emptied
// for every input.
void quietLog();

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input's lines without their line breaks; the last one even when it has no break.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace fuzz

// The libFuzzer entry point every target defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
