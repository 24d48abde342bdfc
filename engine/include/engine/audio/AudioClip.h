#pragma once
// A sound by resource path ("Sound/btn_click"): its name, its length from the audio list and
// the file that plays it in a window build, if there is one.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;  // last part of the path
    std::string path;
    float length = 0;  // seconds
    std::optional<std::filesystem::path> file;

    // The running world's clip at that path; none (logged) when neither the audio list nor a
    // sound file knows it.
    static std::shared_ptr<const AudioClip> load(const std::string& path);
};

}  // namespace engine
